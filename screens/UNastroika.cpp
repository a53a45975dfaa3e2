// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UNastroika.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "audio/EffectOutput.h"
#include "audio/MusicError.h"
#include "audio/MusicPlayer.h"
#include "screens/Application.h"
#include "screens/Panel.h"
#include "screens/ScaledStyle.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

const QSize ClientSize(299, 282);
constexpr int FrameWidth = 2;
const QColor Maroon(128, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Yellow(255, 255, 0);

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int top, const TScale& scale)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(scale.Rect({8, top, 281, 41}));
    group->setFont(scale.Font(TTypeface::MsSansSerif, 11, Bold));
    // A flat box: one dark line round it, the caption set into the top line.
    group->setStyleSheet(
        QStringLiteral("QGroupBox { border: %1px solid rgb(64,64,64); margin-top: %2px; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: %3px; "
                       "top: %4px; background-color: rgb(128,128,128); }")
            .arg(scale.LineWidth(1))
            .arg(scale.Pixels(6))
            .arg(scale.Pixels(8))
            .arg(scale.Pixels(-1)));
    return group;
}

template <typename TButton>
TButton* Choice(QWidget* parent, const char* name, const QString& caption, const QRect& place, int style,
                const TScale& scale)
{
    auto* button = new TButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(scale.Rect(place));
    button->setFont(scale.Font(TTypeface::MsSansSerif, 11, style));
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, Yellow);
    palette.setColor(QPalette::ButtonText, Yellow);
    button->setPalette(palette);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TFNastroika::TFNastroika(std::unique_ptr<audio::TMusicPlayer> muzik, const QString& muzikFolder, const TScale& scale)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), Muzik(std::move(muzik)), Music(*Muzik, muzikFolder)
{
    // No title bar shows it: the task bar and the window switcher show the application's title.
    setWindowTitle(QStringLiteral("Tavrix"));
    const int frame = scale.Pixels(FrameWidth);
    const QSize clientSize = scale.Size(ClientSize);
    setFixedSize(clientSize + QSize(2 * frame, 2 * frame));
    FillBackground(this, Maroon);

    auto* panel1 = new TPanel(
        this, {Gray, TBevel::Raised, TBevel::None, scale.LineWidth(2), scale.LineWidth(2), true, scale.LineWidth(1)});
    panel1->setGeometry(QRect(QPoint(frame, frame), clientSize));
    QPalette gray = QGuiApplication::palette();
    gray.setColor(QPalette::Window, Gray);
    panel1->setPalette(gray);
    panel1->setFont(scale.Font(TTypeface::MsSansSerif, 11));

    MakeLabel(
        panel1, QStringLiteral("НАСТРОЙКИ"), scale.Rect({3, 11, 290, 44}),
        {scale.Font(TTypeface::ComicSansMs, 32, Bold | Italic), QColor(0, 0, 128), Qt::AlignHCenter | Qt::AlignTop});

    QGroupBox* player = MakeGroup(panel1, QStringLiteral(" Скорость игрока "), 64, scale);
    IM = Choice<QRadioButton>(player, "IM", QStringLiteral("медленная"), {8, 16, 81, 17}, Underline, scale);
    IS = Choice<QRadioButton>(player, "IS", QStringLiteral("средняя"), {104, 16, 73, 17}, Underline, scale);
    IB = Choice<QRadioButton>(player, "IB", QStringLiteral("быстрая"), {192, 16, 73, 17}, Underline, scale);
    QGroupBox* guards = MakeGroup(panel1, QStringLiteral(" Скорость врагов "), 112, scale);
    VM = Choice<QRadioButton>(guards, "VM", QStringLiteral("медленная"), {8, 16, 81, 17}, Underline, scale);
    VS = Choice<QRadioButton>(guards, "VS", QStringLiteral("средняя"), {104, 16, 73, 17}, Underline, scale);
    VB = Choice<QRadioButton>(guards, "VB", QStringLiteral("быстрая"), {192, 16, 73, 17}, Underline, scale);
    QGroupBox* difficulty = MakeGroup(panel1, QStringLiteral(" Сложность "), 160, scale);
    S1 = Choice<QRadioButton>(difficulty, "S1", QStringLiteral("легкая"), {48, 16, 73, 17}, Bold, scale);
    auto* s2 = Choice<QRadioButton>(difficulty, "S2", QStringLiteral("нормальная"), {144, 16, 97, 17}, Bold, scale);
    IS->setChecked(true);
    VS->setChecked(true);
    s2->setChecked(true);

    CheckZvuk = Choice<QCheckBox>(panel1, "CheckZvuk", QStringLiteral("Звук"), {8, 208, 57, 17}, Regular, scale);
    CheckMuz = Choice<QCheckBox>(panel1, "CheckMuz", QStringLiteral("Музыка"), {72, 208, 65, 17}, Regular, scale);
    CheckZvuk->setChecked(true);
    CheckMuz->setChecked(true);
    QObject::connect(CheckZvuk, &QCheckBox::clicked, this, [this] { CheckZvukClick(); });
    QObject::connect(CheckMuz, &QCheckBox::clicked, this, [this] { CheckMuzClick(); });

    auto* button1 = new QPushButton(QStringLiteral("Ок!"), panel1);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(scale.Rect({110, 240, 75, 25}));
    button1->setFont(scale.Font(TTypeface::ComicSansMs, 11, Bold));
    button1->setCursor(Qt::CrossCursor);
    // Return presses it when it has the keyboard, and, as the dialog's one button, from the choices too.
    button1->setAutoDefault(true);
    QObject::connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    QWidget::setTabOrder(player, guards);
    QWidget::setTabOrder(guards, difficulty);
    QWidget::setTabOrder(difficulty, CheckZvuk);
    QWidget::setTabOrder(CheckZvuk, CheckMuz);
    QWidget::setTabOrder(CheckMuz, button1);
    ApplyScaledStyle(this, scale);

    FormCreate();
}

QSize TFNastroika::DesignSize()
{
    return ClientSize + QSize(2 * FrameWidth, 2 * FrameWidth);
}

TFNastroika::~TFNastroika()
{
    Music.FormDestroy();
}

void TFNastroika::FormCreate()
{
    Music.SetUnplayableHandler(
        [](const audio::TMusicError& error) { ShowErrorBox(QString::fromStdString(error.what())); });
    try {
        Music.FormCreate();
    } catch (const audio::TMusicError& error) {
        ShowErrorBox(QString::fromStdString(error.what()));
    }
}

core::TGameSettings TFNastroika::GameSettings() const
{
    const auto pace = [](const QRadioButton* slow, const QRadioButton* fast) {
        return slow->isChecked() ? 2 : fast->isChecked() ? 8 : 4;
    };
    return {pace(IM, IB), pace(VM, VB), S1->isChecked()};
}

void TFNastroika::CheckZvukClick()
{
    audio::SoundOn = CheckZvuk->isChecked();
}

void TFNastroika::CheckMuzClick()
{
    try {
        Music.CheckMuzClick(CheckMuz->isChecked());
    } catch (const audio::TMusicError& error) {
        ShowErrorBox(QString::fromStdString(error.what()));
    }
}

void TFNastroika::Button1Click()
{
    accept();
}

}  // namespace tavrix::screens
