// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UMenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "render/RasterOps.h"
#include "screens/Credits.h"
#include "screens/KeyedPicture.h"
#include "screens/ScaledStyle.h"
#include "screens/ScreenFlow.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

// Builds the frameless menu window at a given scale and passes its commands on to the functions
// that run the rest of the program. The constructor draws the background at design size, scales
// it, and lays pictures, links, buttons and a credits line over it inside a black border. A
// button's click reaches its handler through the member pointer given to MakeButton. The credits
// line moves on a timer that runs between the show and hide events, so the menu does no work while
// it is hidden.
constexpr int BorderWidth = 5;
const QSize ClientSize(348, 307);
constexpr int SkullWidth = 30;
constexpr int SkullHeight = 34;

// The buttons share one column and differ in `top`: the menu places them 32 apart, which leaves a
// gap of 7 under a height of 25.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int top, void (TForm2::*handler)(),
                        TForm2* form, const TScale& scale)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(scale.Rect({134, top, 82, 25}));
    button->setFont(scale.Font(TTypeface::MsSerif, 13, Bold));
    button->setCursor(Qt::ArrowCursor);
    // Return and Enter press the button that has the keyboard, as Space does.
    button->setAutoDefault(true);
    // `form` is also the connection's context, so the handler can't be called once the form is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, form, [form, handler] { (form->*handler)(); });
    return button;
}

}  // namespace

// Works in unscaled pixels: the texture fills the surface, then a column of skulls goes down each
// side. Nine skulls of 34 reach from 0 to 306, which suits the menu's height of 307; another
// height would need another count.
QImage DrawMenuBackground(const QImage& texture, const QImage& skull, const QImage& mirrored, QSize size)
{
    QImage surface(size, QImage::Format_RGB32);
    render::TileImage(surface, texture);
    const int w = size.width();
    for (int i = 0; i < 9; ++i) {
        const int top = SkullHeight * i;
        // A skull is laid on in two steps: SrcAnd with the mask half blackens its shape and keeps
        // the texture around it, then SrcPaint ORs the picture half into the black. In the other
        // order the mask would wipe out the picture just painted. `skull` has its mask in the
        // right half, from x = 30, and `mirrored` has it in the left, so the source offsets are
        // swapped for the right-hand column.
        render::Blit(surface, {0, top}, skull, {SkullWidth, 0, SkullWidth, SkullHeight}, render::TCopyMode::SrcAnd);
        render::Blit(surface, {0, top}, skull, {0, 0, SkullWidth, SkullHeight}, render::TCopyMode::SrcPaint);
        render::Blit(surface, {w - SkullWidth, top}, mirrored, {0, 0, SkullWidth, SkullHeight},
                     render::TCopyMode::SrcAnd);
        render::Blit(surface, {w - SkullWidth, top}, mirrored, {SkullWidth, 0, SkullWidth, SkullHeight},
                     render::TCopyMode::SrcPaint);
    }
    return surface;
}

QSize TForm2::DesignSize()
{
    // The border counts on both sides: 348 + 2 * 5 = 358 wide and 307 + 2 * 5 = 317 high.
    return ClientSize + QSize(2 * BorderWidth, 2 * BorderWidth);
}

TForm2::TForm2(const QImage& demonMask, const QImage& helmetSkull, const TScale& scale)
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    // No title bar shows it: the task bar and the window switcher show the application's title.
    setWindowTitle(QStringLiteral("Tavrix"));
    const int border = scale.Pixels(BorderWidth);
    const QSize clientSize = scale.Size(ClientSize);
    // Added up from the border and client already in pixels, so that rounding can't leave a gap or
    // an overlap between them.
    setFixedSize(clientSize + QSize(2 * border, 2 * border));
    FillBackground(this, Qt::black);
    auto* client = new QWidget(this);
    client->setGeometry(QRect(QPoint(border, border), clientSize));
    // A child widget inherits its parent's palette; the application's own is set here so that
    // colours given to the window for its border don't reach the controls.
    client->setPalette(QGuiApplication::palette());

    // Drawn once: the picture keeps it for the rest of the run.
    const QImage background =
        DrawMenuBackground(ResourcePicture(QStringLiteral(":/menu/Im_texture.png")),
                           ResourcePicture(QStringLiteral(":/menu/Im_cherepok.png")),
                           ResourcePicture(QStringLiteral(":/menu/Im_cherepok2.png")), ClientSize);
    // Made before the other children of the client, because widgets created later are stacked
    // above it.
    MakePicture(client, QPixmap::fromImage(scale.Picture(background)), QRect(QPoint(0, 0), clientSize))
        ->setObjectName(QStringLiteral("Im_menu"));
    MakePicture(client, KeyedPixmap(demonMask, scale), scale.Rect({222, 72, 105, 105}));
    MakePicture(client, KeyedPixmap(helmetSkull, scale), scale.Rect({48, 148, 105, 105}));
    MakePicture(client, KeyedPixmap(ResourcePicture(QStringLiteral(":/menu/Image3.png")), scale),
                scale.Rect({83, 16, 182, 59}));

    auto* label1 = new TLinkLabel(client, [this] { Label1Click(); });
    label1->setText(QStringLiteral(" Обновить версию "));
    StyleLabel(label1, {scale.Font(TTypeface::ComicSansMs, 11, Bold | Underline), QColor(0, 0, 128)});
    // The link is at least 107 design pixels wide and grows to the right when its font needs more:
    // at a scale of 1 a hint of 120 gives 120, and a hint of 90 gives 107. The hint is right only
    // after StyleLabel has set the font.
    label1->setGeometry(QRect(scale.Point({50, 264}),
                              QSize(std::max(scale.Pixels(107), label1->sizeHint().width()), scale.Pixels(16))));
    label1->setToolTip(QStringLiteral("Жми сюда что бы обновить версию игры и файла rec.dat"));
    MakeLabel(client, QStringLiteral("Версия 1.1"), scale.Rect({248, 8, 62, 16}),
              {scale.Font(TTypeface::ComicSansMs, 11, Bold), QColor(0, 0, 0)});

    QPushButton* bName = MakeButton(client, "BName", QStringLiteral("старт"), 88, &TForm2::BNameClick, this, scale);
    MakeButton(client, "BConfig", QStringLiteral("настройки"), 120, &TForm2::BConfigClick, this, scale);
    MakeButton(client, "BRekord", QStringLiteral("рекорды"), 152, &TForm2::BRekordClick, this, scale);
    MakeButton(client, "BHelp", QStringLiteral("справка"), 184, &TForm2::BHelpClick, this, scale);
    MakeButton(client, "BExit", QStringLiteral("выход"), 216, &TForm2::BExitClick, this, scale);

    // A keyboard player sees at once where the keys are: on "старт", with the focus drawn.
    setAttribute(Qt::WA_KeyboardFocusChange);
    bName->setFocus();

    Beg = new QLabel(client);
    Beg->setObjectName(QStringLiteral("Beg"));
    Beg->setGeometry(scale.Rect({55, 288, 241, 17}));
    Beg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Beg->setLineWidth(scale.LineWidth(1));
    StyleLabel(Beg, {scale.Font(TTypeface::MsSansSerif, 11), Qt::black, Qt::AlignRight | Qt::AlignVCenter,
                     QColor(192, 192, 192)});
    // Without this QLabel would guess the format, and text that looks like markup would be
    // rendered as such.
    Beg->setTextFormat(Qt::PlainText);
    ApplyScaledStyle(this, scale);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Five steps a second. The timer is only set up here; showEvent starts it.
    Timer1.setInterval(200);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm2::showEvent(QShowEvent* event)
{
    // The credits aren't reset, so they go on from the step at which the menu was hidden.
    Timer1.start();
    QWidget::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    QWidget::hideEvent(event);
}

void TForm2::Timer1Timer()
{
    if (!isVisible())
        return;
    Beg->setText(Credits.Step());
}

void TForm2::BNameClick()
{
    StartGameFromMenu();
}

void TForm2::BConfigClick()
{
    ShowSettings();
}

void TForm2::BRekordClick()
{
    ShowRecords();
}

void TForm2::BHelpClick()
{
    ShowHelp();
}

void TForm2::BExitClick()
{
    EndProgram();
}

void TForm2::Label1Click()
{
    // The address comes from the constant, as this link's caption is a phrase and not an address.
    OpenWithDesktop(QStringLiteral("http://") + QString::fromLatin1(HomePageAddress));
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // Closing the window by the desktop's means ends the program just as the exit button does.
    EndProgram();
    event->accept();
}

}  // namespace tavrix::screens
