// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on the screens of today, each run on an offscreen screen of its own size (see
// CMakeLists.txt): the game window at the largest scale that fits, the splash, the menu and the
// dialogs at a whole factor, all sharp.

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/Application.h"
#include "screens/Fonts.h"
#include "screens/Widgets.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

struct TScreenCase {
    QSize Screen;
    double GameScale;
    // The splash, the menu and the dialogs but the help, and the help, the tallest.
    double FrontEnd;
    double HelpScale;
};

const TScreenCase Screens[] = {
    {{640, 480}, 0.8, 1, 384.0 / 468}, {{1024, 600}, 1.0, 1, 1},      {{1920, 1080}, 1.8, 1.8, 1.8},
    {{2560, 1440}, 2.4, 2.4, 2.4},     {{3840, 2160}, 3.6, 3.6, 3.6},
};

const TScreenCase* ThisScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const TScreenCase& c : Screens)
        if (c.Screen == screen)
            return &c;
    return nullptr;
}

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// The source pixels that output pixel `o` covers along an axis, when `source` pixels are shown
// as `target`.
std::vector<int> Covered(int o, int source, int target)
{
    const double from = double(o) * source / target;
    const double to = double(o + 1) * source / target;
    std::vector<int> pixels;
    for (int i = int(std::floor(from)); i < to && i < source; ++i)
        if (std::min(to, i + 1.0) - std::max(from, double(i)) > 1e-9)
            pixels.push_back(i);
    return pixels;
}

// What the screen shows of a widget, as the backing store holds it.
QImage OnScreen(const QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `shown` in `area` that lies on one pixel of `picture`, or on several of one colour,
// is that colour exactly; one on an edge between colours lies between them. Gives the number of
// those that mix.
int ExpectSharplyScaled(const QImage& shown, const QImage& picture, const QRect& area)
{
    std::vector<std::vector<int>> across(static_cast<size_t>(shown.width()));
    std::vector<std::vector<int>> down(static_cast<size_t>(shown.height()));
    for (int x = area.left(); x <= area.right(); ++x)
        across[static_cast<size_t>(x)] = Covered(x, picture.width(), shown.width());
    for (int y = area.top(); y <= area.bottom(); ++y)
        down[static_cast<size_t>(y)] = Covered(y, picture.height(), shown.height());
    int mixed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb on = shown.pixel(x, y);
            QRgb low = qRgb(255, 255, 255), high = qRgb(0, 0, 0);
            for (int row : down[static_cast<size_t>(y)])
                for (int col : across[static_cast<size_t>(x)]) {
                    const QRgb c = picture.pixel(col, row);
                    low = qRgb(std::min(qRed(low), qRed(c)), std::min(qGreen(low), qGreen(c)),
                               std::min(qBlue(low), qBlue(c)));
                    high = qRgb(std::max(qRed(high), qRed(c)), std::max(qGreen(high), qGreen(c)),
                                std::max(qBlue(high), qBlue(c)));
                }
            if (low == high) {
                EXPECT_EQ(on, low) << x << "," << y;
                if (on != low)
                    return mixed;
                continue;
            }
            ++mixed;
            const bool between = qRed(on) >= qRed(low) && qRed(on) <= qRed(high) && qGreen(on) >= qGreen(low) &&
                                 qGreen(on) <= qGreen(high) && qBlue(on) >= qBlue(low) && qBlue(on) <= qBlue(high);
            EXPECT_TRUE(between) << x << "," << y;
            if (!between)
                return mixed;
        }
    }
    return mixed;
}

class TScaledWindowsTest : public TWindowsTest {
protected:
    void SetUp() override
    {
        Case = ThisScreen();
        if (Case == nullptr)
            GTEST_SKIP() << "run by CTest on the offscreen screens it lists";
        TWindowsTest::SetUp();
    }

    void CreateAt(const TScaleOption& option)
    {
        DestroyWindows();
        auto player = std::make_unique<audio::TFakeMusicPlayer>();
        Music = player.get();
        CreateWindows(std::move(player), storage::WorkingFolderPaths(), option);
    }

    // A game started and played for a while, so that sprites, coins and walls are all in view.
    static void Play(int ticks)
    {
        StartGame();
        // Painted from the first picture on, as on a real screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
        for (int i = 0; i < ticks; ++i)
            Form3->TimerGameTimer();
    }

    const TScreenCase* Case = nullptr;
};

}  // namespace

TEST_F(TScaledWindowsTest, GameWindowLaysOutItsPanelsInProportionAroundTheCentredField)
{
    StartGame();
    const double s = Case->GameScale;
    const QRect box = Child<QWidget>(Form3, "GameBox")->geometry();
    EXPECT_EQ(box.size(), QSize(Rounded(800 * s), Rounded(600 * s)));
    EXPECT_TRUE(QRect(QPoint(0, 0), Case->Screen).contains(box));
    EXPECT_LE(std::abs(box.left() - (Case->Screen.width() - 1 - box.right())), 1);
    EXPECT_LE(std::abs(box.top() - (Case->Screen.height() - 1 - box.bottom())), 1);
    for (const core::TPanelPlace& place : core::PanelPlaces) {
        const QRect panel =
            Child<QWidget>(Form3, std::string(place.Name).c_str())->geometry().translated(-box.topLeft());
        const QRect designed(place.Left, place.Top, place.Width, place.Height);
        EXPECT_EQ(panel.topLeft(), QPoint(Rounded(designed.left() * s), Rounded(designed.top() * s))) << place.Name;
        EXPECT_EQ(panel.right() + 1, Rounded((designed.right() + 1) * s)) << place.Name;
        EXPECT_EQ(panel.bottom() + 1, Rounded((designed.bottom() + 1) * s)) << place.Name;
    }
    // Texts are set in fonts of the scaled size.
    EXPECT_EQ(Child<QLabel>(Form3, "LSchet")->font().pixelSize(), Rounded(19 * s));
    EXPECT_EQ(Child<QLabel>(Form3, "LLevel")->font().pixelSize(), Rounded(37 * s));
    EXPECT_EQ(Child<QWidget>(Form3, "PPause")->font().pixelSize(), Rounded(32 * s));
    EXPECT_EQ(Child<QPushButton>(Form3, "Button1")->font().pixelSize(), Rounded(13 * s));
    const auto* nameBox = Child<QLineEdit>(Form3, "EName");
    const QRect name = nameBox->geometry();
    EXPECT_EQ(name.right() + 1, Rounded(279 * s));
    EXPECT_EQ(name.top(), Rounded(52 * s));
    EXPECT_EQ(name.bottom() + 1, Rounded(71 * s));
    // In the game's face, as far from the prompt's colon as the design has it, in proportion.
    EXPECT_EQ(nameBox->font().family(), FamilyFor(TTypeface::ComicSansMs));
    const QString promptText = QStringLiteral("  Введите Ваше имя:");
    const QLabel* prompt = nullptr;
    for (const QLabel* label : Child<QWidget>(Form3, "PRek")->findChildren<QLabel*>())
        if (label->text() == promptText)
            prompt = label;
    ASSERT_NE(prompt, nullptr);
    // Where the colon's ink ends.
    const auto inkEnd = [&](const QFont& font, int left) {
        return left + QFontMetrics(font).tightBoundingRect(promptText).right() + 1;
    };
    const int gap = name.left() - inkEnd(prompt->font(), prompt->x());
    // Two pixels of the design at least; more only where the box stands at its designed place.
    EXPECT_GE(gap, std::max(1, Rounded(2 * s)));
    EXPECT_TRUE(gap <= std::max(1, Rounded(2 * s)) || name.left() == Rounded(160 * s)) << gap;
}

TEST_F(TScaledWindowsTest, FieldOnTheScreenIsThePictureScaledSharply)
{
    Play(40);
    const QImage picture = Form3->ShownField();
    const QImage shown = OnScreen(Child<QWidget>(Form3, "GameBox"));
    ASSERT_FALSE(picture.isNull());
    const double s = Case->GameScale;
    ASSERT_EQ(shown.size(), QSize(Rounded(800 * s), Rounded(600 * s)));
    // The maze, where no panel lies over the play field while a game runs.
    const QRect maze(static_cast<int>(std::ceil(core::MazeLeft * s)), static_cast<int>(std::ceil(core::MazeTop * s)),
                     static_cast<int>((core::MazeWidth - 1) * s), static_cast<int>((core::MazeHeight - 1) * s));
    if (s < 1) {
        // Shrunk to fit, smoothly: the flat colours of the maze stay as they are.
        EXPECT_EQ(shown.pixel(maze.center()), picture.pixel(maze.center() / s));
        return;
    }
    const int mixed = ExpectSharplyScaled(shown, picture, maze);
    if (s == std::floor(s))
        EXPECT_EQ(mixed, 0);
    else
        EXPECT_GT(mixed, 0);
}

TEST_F(TScaledWindowsTest, AtScaleTwoEveryFieldPixelIsATwoByTwoBlock)
{
    if (Case->Screen.width() < 1600 || Case->Screen.height() < 1200)
        GTEST_SKIP() << "the field at scale 2 is larger than this screen";
    CreateAt({false, 2});
    Play(40);
    const QImage picture = Form3->ShownField();
    const QImage shown = OnScreen(Child<QWidget>(Form3, "GameBox"));
    ASSERT_EQ(shown.size(), QSize(1600, 1200));
    const QRect maze(2 * core::MazeLeft, 2 * core::MazeTop, 2 * core::MazeWidth, 2 * core::MazeHeight);
    for (int y = maze.top(); y <= maze.bottom(); ++y)
        for (int x = maze.left(); x <= maze.right(); ++x)
            ASSERT_EQ(shown.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;
}

TEST_F(TScaledWindowsTest, ScaleOneIsTheDesignedWindowOnEveryScreen)
{
    CreateAt({false, 1});
    Play(10);
    const QWidget* box = Child<QWidget>(Form3, "GameBox");
    EXPECT_EQ(box->geometry(), QRect(Case->Screen.width() / 2 - 400, Case->Screen.height() / 2 - 300, 800, 600));
    const QRect maze(box->mapTo(Form3.get(), QPoint(core::MazeLeft, core::MazeTop)),
                     QSize(core::MazeWidth, core::MazeHeight));
    const QRect visible = maze & QRect(QPoint(0, 0), Case->Screen);
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(Form3->winId(), visible.x(), visible.y(), visible.width(), visible.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, Form3->ShownField().copy(visible.translated(-box->pos())));
    EXPECT_EQ(Child<QLabel>(Form3, "LSchet")->font().pixelSize(), 19);
}

TEST_F(TScaledWindowsTest, SplashMenuAndDialogsTakeTheGameWindowsScaleWhileTheyStayWellInside)
{
    const double s = Case->FrontEnd;
    const struct {
        const QWidget* Window;
        QSize Designed;
        double Scale;
    } windows[] = {{FTavrix.get(), {228, 165}, s},
                   {Form2.get(), {358, 317}, s},
                   {FNastroika.get(), {303, 286}, s},
                   {FHelp.get(), {330, 468}, Case->HelpScale},
                   // The records dialog with the row of the last game under its two records.
                   {FRek.get(), {438, 180}, s}};
    const QRect screen(QPoint(0, 0), Case->Screen);
    for (const auto& w : windows) {
        const std::string title = w.Window->windowTitle().toStdString();
        EXPECT_LE(std::abs(w.Window->width() - w.Designed.width() * w.Scale), 2) << title;
        EXPECT_LE(std::abs(w.Window->height() - w.Designed.height() * w.Scale), 2) << title;
        EXPECT_LE(w.Window->height(), 0.8 * Case->Screen.height() + 1) << title;
        const QPoint centre = w.Window->geometry().center();
        EXPECT_LE((centre - screen.center()).manhattanLength(), 2) << title;
    }
    EXPECT_EQ(Child<QPushButton>(Form2, "BName")->font().pixelSize(), Rounded(13 * s));
    EXPECT_EQ(Child<QPushButton>(Form2, "BName")->geometry(), TScale(s).Rect({134, 88, 82, 25}));
    // Pictures are scaled sharply.
    const QImage background =
        DrawMenuBackground(ResourcePicture(QStringLiteral(":/menu/Im_texture.png")),
                           ResourcePicture(QStringLiteral(":/menu/Im_cherepok.png")),
                           ResourcePicture(QStringLiteral(":/menu/Im_cherepok2.png")), {348, 307});
    const QImage shown = Child<QLabel>(Form2, "Im_menu")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), TScale(s).Size(background.size()));
    ExpectSharplyScaled(shown, background, shown.rect());
}

TEST_F(TScaledWindowsTest, ErrorBoxesAreInTheGamesFaceAtTheFrontEndsScale)
{
    const double s = std::max(1.0, Case->GameScale);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tavrix"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->font().family(), FamilyFor(TTypeface::ComicSansMs));
        EXPECT_EQ(box->font().pixelSize(), Rounded(13 * s));
        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QStringLiteral("Ок"));
        EXPECT_TRUE(buttons[0]->icon().isNull());
        EXPECT_EQ(buttons[0]->font().pixelSize(), Rounded(13 * s));
        // The error icon grows with the rest.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                EXPECT_EQ(label->pixmap().width(), Rounded(32 * s));
            }
        }
        const QPoint centre = box->geometry().center();
        EXPECT_LE((centre - QRect(QPoint(0, 0), Case->Screen).center()).manhattanLength(), 10);
        box->done(0);
    });
    ShowErrorBox(QStringLiteral("Не удалось открыть звуковое устройство."));
    EXPECT_TRUE(seen);
}

}  // namespace tavrix::screens
