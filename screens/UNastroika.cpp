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
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

const QSize ClientSize(299, 282);
constexpr int FrameWidth = 2;
const QColor Maroon(128, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Yellow(255, 255, 0);

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int top)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(8, top, 281, 41);
    group->setFont(GameFont(TTypeface::MsSansSerif, 11, Bold));
    // A flat box: one dark line round it, the caption set into the top line.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid rgb(64,64,64); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; top: -1px; "
        "background-color: rgb(128,128,128); }"));
    return group;
}

template <typename TButton>
TButton* Choice(QWidget* parent, const char* name, const QString& caption, const QRect& place, int style)
{
    auto* button = new TButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(GameFont(TTypeface::MsSansSerif, 11, style));
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, Yellow);
    palette.setColor(QPalette::ButtonText, Yellow);
    button->setPalette(palette);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TFNastroika::TFNastroika(std::unique_ptr<audio::TMusicPlayer> muzik, const QString& muzikFolder)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), Muzik(std::move(muzik)), Music(*Muzik, muzikFolder)
{
    // No title bar shows it: the task bar and the window switcher show the application's title.
    setWindowTitle(QStringLiteral("Tavrix"));
    setFixedSize(ClientSize + QSize(2 * FrameWidth, 2 * FrameWidth));
    FillBackground(this, Maroon);
    CentreOnScreen(this);

    auto* panel1 = new TPanel(this, {Gray, TBevel::Raised, TBevel::None, 2, 2, true});
    panel1->setGeometry(QRect(QPoint(FrameWidth, FrameWidth), ClientSize));
    QPalette gray = QGuiApplication::palette();
    gray.setColor(QPalette::Window, Gray);
    panel1->setPalette(gray);
    panel1->setFont(GameFont(TTypeface::MsSansSerif, 11));

    MakeLabel(
        panel1, QStringLiteral("НАСТРОЙКИ"), {3, 11, 290, 44},
        {GameFont(TTypeface::ComicSansMs, 32, Bold | Italic), QColor(0, 0, 128), Qt::AlignHCenter | Qt::AlignTop});

    QGroupBox* player = MakeGroup(panel1, QStringLiteral(" Скорость игрока "), 64);
    IM = Choice<QRadioButton>(player, "IM", QStringLiteral("медленная"), {8, 16, 81, 17}, Underline);
    IS = Choice<QRadioButton>(player, "IS", QStringLiteral("средняя"), {104, 16, 73, 17}, Underline);
    IB = Choice<QRadioButton>(player, "IB", QStringLiteral("быстрая"), {192, 16, 73, 17}, Underline);
    QGroupBox* guards = MakeGroup(panel1, QStringLiteral(" Скорость врагов "), 112);
    VM = Choice<QRadioButton>(guards, "VM", QStringLiteral("медленная"), {8, 16, 81, 17}, Underline);
    VS = Choice<QRadioButton>(guards, "VS", QStringLiteral("средняя"), {104, 16, 73, 17}, Underline);
    VB = Choice<QRadioButton>(guards, "VB", QStringLiteral("быстрая"), {192, 16, 73, 17}, Underline);
    QGroupBox* difficulty = MakeGroup(panel1, QStringLiteral(" Сложность "), 160);
    S1 = Choice<QRadioButton>(difficulty, "S1", QStringLiteral("легкая"), {48, 16, 73, 17}, Bold);
    auto* s2 = Choice<QRadioButton>(difficulty, "S2", QStringLiteral("нормальная"), {144, 16, 97, 17}, Bold);
    IS->setChecked(true);
    VS->setChecked(true);
    s2->setChecked(true);

    CheckZvuk = Choice<QCheckBox>(panel1, "CheckZvuk", QStringLiteral("Звук"), {8, 208, 57, 17}, Regular);
    CheckMuz = Choice<QCheckBox>(panel1, "CheckMuz", QStringLiteral("Музыка"), {72, 208, 65, 17}, Regular);
    CheckZvuk->setChecked(true);
    CheckMuz->setChecked(true);
    QObject::connect(CheckZvuk, &QCheckBox::clicked, this, [this] { CheckZvukClick(); });
    QObject::connect(CheckMuz, &QCheckBox::clicked, this, [this] { CheckMuzClick(); });

    auto* button1 = new QPushButton(QStringLiteral("Ок!"), panel1);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(110, 240, 75, 25);
    button1->setFont(GameFont(TTypeface::ComicSansMs, 11, Bold));
    button1->setCursor(Qt::CrossCursor);
    // Return presses it when it has the keyboard, and, as the dialog's one button, from the choices too.
    button1->setAutoDefault(true);
    QObject::connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    QWidget::setTabOrder(player, guards);
    QWidget::setTabOrder(guards, difficulty);
    QWidget::setTabOrder(difficulty, CheckZvuk);
    QWidget::setTabOrder(CheckZvuk, CheckMuz);
    QWidget::setTabOrder(CheckMuz, button1);

    FormCreate();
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
