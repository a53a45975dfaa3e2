// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UGame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <variant>

#include "audio/EffectOutput.h"
#include "screens/Application.h"
#include "screens/BrickWall.h"
#include "screens/Credits.h"
#include "screens/GameBox.h"
#include "screens/KeyedPicture.h"
#include "screens/NameValidator.h"
#include "screens/PadNavigation.h"
#include "screens/Panel.h"
#include "screens/ScaledStyle.h"
#include "screens/ScreenFlow.h"
#include "screens/Widgets.h"
#include "storage/RecordName.h"

namespace tavrix::screens {

namespace {

using core::TPanelId;

const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);
const QString NamePrompt = QStringLiteral("  Введите Ваше имя:");
// The record panel's prompt and the name box beside it, as designed.
const QRect NamePromptPlace(4, 49, 281, 23);
const QRect NameBoxPlace(160, 52, 119, 19);
constexpr int NameBoxGap = 2;

// A panel of the game window at its place, named as the window's design names it.
TPanel* PlacedPanel(QWidget* parent, TPanelId id, const QRect& place, const TPanelLook& look = {Qt::black},
                    const QString& caption = {})
{
    auto* panel = new TPanel(parent, look, caption);
    panel->setObjectName(QString::fromLatin1(core::PlaceOf(id).Name.data(), core::PlaceOf(id).Name.size()));
    panel->setGeometry(place);
    return panel;
}

QLabel* NamedLabel(QLabel* label, const char* name)
{
    label->setObjectName(QLatin1String(name));
    return label;
}

// A heading over a number, as the score and lives panels show them.
QLabel* HeadedNumber(TPanel* panel, TPanelId id, const QString& heading, const TScale& scale)
{
    const int width = PanelSize(id).width();
    const QRect top = scale.Rect({0, 0, width, 32});
    const QRect under = scale.Rect({0, 32, width, 27});
    MakeLabel(panel, heading, top,
              {scale.Font(TTypeface::ComicSansMs, 23, Bold), Yellow, Qt::AlignHCenter | Qt::AlignTop, Qt::black});
    return MakeLabel(panel, QString(), under,
                     {scale.Font(TTypeface::ComicSansMs, 19, Bold), White, Qt::AlignHCenter | Qt::AlignTop, Qt::black});
}

using input::TPadAction;

// A key, a pad button or both, and what they ask for.
template <typename TAction>
struct TControl {
    std::optional<int> Key;
    std::optional<TPadAction> Pad;
    TAction Action;
};

// Every key and pad button of a game and what it asks for; a key that is not here does nothing.
const TControl<TGameAction> Controls[] = {
    {Qt::Key_Escape, std::nullopt, TGameAction::Quit},  // no pad button ends the program
    {Qt::Key_Home, TPadAction::Leave, TGameAction::Leave},
    {Qt::Key_P, TPadAction::Pause, TGameAction::Pause},
    // The pause key by its place on the keyboard: with a Cyrillic layout the same key types "З".
    {0x0417, std::nullopt, TGameAction::Pause},
    {Qt::Key_Left, TPadAction::TurnLeft, TGameAction::TurnLeft},
    {Qt::Key_Right, TPadAction::TurnRight, TGameAction::TurnRight},
    {Qt::Key_Up, TPadAction::TurnUp, TGameAction::TurnUp},
    {Qt::Key_Down, TPadAction::TurnDown, TGameAction::TurnDown},
    {Qt::Key_Delete, std::nullopt, TGameAction::GiveUp},
    // The record panel's "Ок!": the name itself is typed on the keyboard, which confirms it with Return.
    {std::nullopt, TPadAction::Press, TGameAction::ConfirmName},
};

// Every key and pad button while a replay is watched: the pause key pauses the watching, the ways
// up and down change its speed, the way right steps a tick; none of them reaches the watched game.
const TControl<TWatchAction> WatchControls[] = {
    {Qt::Key_Escape, std::nullopt, TWatchAction::Quit},
    {Qt::Key_Home, TPadAction::Leave, TWatchAction::Leave},
    {Qt::Key_P, TPadAction::Pause, TWatchAction::Pause},
    {0x0417, std::nullopt, TWatchAction::Pause},
    {Qt::Key_Space, TPadAction::Press, TWatchAction::Pause},
    {Qt::Key_Up, TPadAction::TurnUp, TWatchAction::Faster},
    {Qt::Key_Plus, std::nullopt, TWatchAction::Faster},
    {Qt::Key_Equal, std::nullopt, TWatchAction::Faster},
    {Qt::Key_Down, TPadAction::TurnDown, TWatchAction::Slower},
    {Qt::Key_Minus, std::nullopt, TWatchAction::Slower},
    {Qt::Key_Right, TPadAction::TurnRight, TWatchAction::StepTick},
    {Qt::Key_Period, std::nullopt, TWatchAction::StepTick},
};

template <typename TAction, size_t Count, typename TInput>
std::optional<TAction> ActionOf(const TControl<TAction> (&table)[Count],
                                std::optional<TInput> TControl<TAction>::*column, TInput input)
{
    for (const TControl<TAction>& control : table) {
        if (control.*column == input)
            return control.Action;
    }
    return std::nullopt;
}

QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

QPalette SameWhenInactive(QPalette palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }
    return palette;
}

// `widget` with the look of the application's palette without the keyboard.
void KeepInactiveLook(QWidget* widget)
{
    QPalette palette = widget->palette();
    const QPalette application = QGuiApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, r, application.brush(QPalette::Inactive, r));
    }
    widget->setPalette(palette);
}

QFont NamePromptFont(const TScale& scale)
{
    return scale.Font(TTypeface::ComicSansMs, 16);
}

// Where the prompt's colon ends, in its panel.
int NamePromptEnd(const TScale& scale)
{
    return scale.Pixels(NamePromptPlace.left()) +
           QFontMetrics(NamePromptFont(scale)).tightBoundingRect(NamePrompt).right() + 1;
}

// The name box keeps its place and right edge, but never comes closer to the prompt's colon than
// the design's least gap: the prompt's text does not grow exactly with the scale, and in the
// stand-in face its colon reaches the box's designed left edge.
QRect NameBoxAt(const TScale& scale)
{
    const QRect designed = scale.Rect(NameBoxPlace);
    const int left = std::max(designed.left(), NamePromptEnd(scale) + scale.LineWidth(NameBoxGap));
    return QRect(QPoint(left, designed.top()), designed.bottomRight());
}

}  // namespace

TForm3::TForm3(const QString& recordsFolder, const TScaleOption& scale, TWindowMode mode)
    : QWidget(nullptr), PlayField(render::LoadPlayFieldPictures()), RecordsFolder(recordsFolder), ScaleOption(scale),
      Mode(mode), TimerGame([this] { TimerGameTimer(); })
{
    // In a window its title bar shows it; over the whole screen, the task bar and the window
    // switcher do.
    setWindowTitle(QStringLiteral("Tavrix"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    // Nothing of the window looks otherwise without the keyboard, so taking it or losing it
    // repaints nothing; the record panel, whose name box and button show it, keeps the difference.
    setPalette(SameWhenInactive(palette()));

    Tim.setObjectName(QStringLiteral("Tim"));
    Tim.setSingleShot(true);
    Tim.setInterval(200);
    QObject::connect(&Tim, &QTimer::timeout, this, [this] { TimTimer(); });
    Tim_Hana.setObjectName(QStringLiteral("Tim_Hana"));
    Tim_Hana.setSingleShot(true);
    Tim_Hana.setInterval(100);
    QObject::connect(&Tim_Hana, &QTimer::timeout, this, [this] { Tim_HanaTimer(); });

    Rules.Seed(core::ClockSeed());
    PlayField.Prepare();
    Im_Fon = new TBrickWall(this, ResourcePicture(QStringLiteral(":/menu/Im_Kir.png")));
    Im_Fon->setObjectName(QStringLiteral("Im_Fon"));
    GameBox = new TGameBox(this);
    GameBox->setObjectName(QStringLiteral("GameBox"));
    // Until it is shown somewhere, as if over the whole primary screen.
    resize(ScreenSize());
    LayOut(ScreenSize());
    if (!Pads.IsReady())
        ShowErrorBox(QStringLiteral("Игровые контроллеры недоступны: %1").arg(QString::fromStdString(Pads.Error())));
}

void TForm3::LayOut(QSize size)
{
    if (!Panels.empty() && size == LaidOutFor)
        return;
    std::optional<TPanelsShown> shown;
    if (!Panels.empty())
        shown = TPanelsShown{LLevel->text(),
                             LSchet->text(),
                             LLive->text(),
                             EName->text(),
                             PPause->isVisibleTo(this),
                             PRek->isVisibleTo(this),
                             EName->cursorPosition(),
                             EName->selectionStart(),
                             EName->selectionLength(),
                             focusWidget() == EName,
                             focusWidget() == Button1,
                             LReplay->text()};
    // Let go of, not destroyed at once: a key in the name box may be on its way through them.
    for (const QPointer<QWidget>& panel : Panels) {
        if (!panel)
            continue;
        panel->hide();
        panel->setParent(nullptr);
        panel->deleteLater();
    }
    Panels.clear();

    LaidOutFor = size;
    Scale = TScale(GameScale(ScaleOption, size));
    Layout = ComputeGameLayout(size.width(), size.height(), Scale);
    GameBox->setGeometry(Layout.GameBox);
    CreatePanels();
    for (const QPointer<QWidget>& panel : Panels)
        panel->show();
    PPause->hide();
    PRek->hide();
    PReplay->hide();
    if (shown)
        ShowAgain(*shown);
    Im_Fon->Cover(size, Scale.Factor());
}

void TForm3::ShowAgain(const TPanelsShown& shown)
{
    LLevel->setText(shown.Level);
    LSchet->setText(shown.Score);
    LLive->setText(shown.Lives);
    PPause->setVisible(shown.Paused);
    PRek->setVisible(shown.RecordEntry);
    EName->setText(shown.Name);
    EName->setCursorPosition(shown.NameCursor);
    if (shown.SelectionStart >= 0)
        EName->setSelection(shown.SelectionStart, shown.SelectionLength);
    if (shown.NameFocused)
        EName->setFocus();
    if (shown.ButtonFocused)
        Button1->setFocus();
    LReplay->setText(shown.WatchBanner);
    PReplay->setVisible(Watching());
}

void TForm3::CreatePanels()
{
    PPause = PlacedPanel(this, TPanelId::PPause, Layout.PPause,
                         {Qt::black, TBevel::Raised, TBevel::None, Scale.LineWidth(4)}, QStringLiteral("П А У З А"));
    PPause->setFont(Scale.Font(TTypeface::ComicSansMs, 32, Bold));
    QPalette red = PPause->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    PPause->setPalette(red);
    PPause->hide();

    TPanel* info = PlacedPanel(this, TPanelId::Info, Layout.Info);
    NamedLabel(
        MakeLabel(info, QStringLiteral("Разработчик: %1, Апрель 2003г").arg(QString::fromUtf8(DeveloperName)),
                  info->rect(),
                  {Scale.Font(TTypeface::ComicSansMs, 16, Bold), Yellow, Qt::AlignLeft | Qt::AlignTop, Qt::black}),
        "info1");

    TPanel* pLevel = PlacedPanel(this, TPanelId::PLevel, Layout.PLevel);
    MakePicture(pLevel, KeyedPixmap(ResourcePicture(QStringLiteral(":/game/Image1.png")), Scale),
                Scale.Rect({29, 16, 136, 27}));
    LLevel = NamedLabel(MakeLabel(pLevel, QString(), Scale.Rect({168, 3, 89, 55}),
                                  {Scale.Font(TTypeface::ComicSansMs, 37, Bold), White, Qt::AlignCenter, Qt::black}),
                        "LLevel");

    TPanel* pSchet = PlacedPanel(this, TPanelId::PSchet, Layout.PSchet);
    LSchet = NamedLabel(HeadedNumber(pSchet, TPanelId::PSchet, QStringLiteral("СЧЕТ"), Scale), "LSchet");
    TPanel* pLive = PlacedPanel(this, TPanelId::PLive, Layout.PLive);
    LLive = NamedLabel(HeadedNumber(pLive, TPanelId::PLive, QStringLiteral("ЖИЗНИ"), Scale), "LLive");

    TPanel* pInfa = PlacedPanel(this, TPanelId::PInfa, Layout.PInfa);
    MakePicture(pInfa,
                QPixmap::fromImage(Scale.Picture(ResourcePicture(QStringLiteral(":/game/Image2.png")), pInfa->size())),
                pInfa->rect());
    TPanel* pRis = PlacedPanel(this, TPanelId::PRis, Layout.PRis);
    // The logo is stretched into its panel at the design size and grows from there like every picture.
    const QImage logo = ResourcePicture(QStringLiteral(":/game/Image3.png"))
                            .scaled(PanelSize(TPanelId::PRis), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    MakePicture(pRis, QPixmap::fromImage(Scale.Picture(logo, pRis->size())), pRis->rect());

    CreateRecordPanel();
    CreateReplayBanner();
    Panels = {PPause, info, pLevel, pSchet, pLive, pInfa, pRis, PRek, PReplay};
    ApplyScaledStyle(this, Scale);
}

void TForm3::CreateReplayBanner()
{
    PReplay = PlacedPanel(this, TPanelId::PReplay, Layout.PReplay,
                          {Qt::black, TBevel::Raised, TBevel::None, Scale.LineWidth(2)});
    const int width = PanelSize(TPanelId::PReplay).width();
    LReplay = NamedLabel(MakeLabel(PReplay, QString(), Scale.Rect({4, 3, width - 8, 28}),
                                   {Scale.Font(TTypeface::ComicSansMs, 20, Bold), Yellow, Qt::AlignCenter, Qt::black}),
                         "LReplay");
    MakeLabel(PReplay, QStringLiteral("P — пауза,   вверх/вниз — скорость,   вправо — такт,   Home — меню"),
              Scale.Rect({4, 31, width - 8, 20}),
              {Scale.Font(TTypeface::ComicSansMs, 12, Bold), White, Qt::AlignCenter, Qt::black});
    PReplay->hide();
}

void TForm3::CreateRecordPanel()
{
    PRek = PlacedPanel(this, TPanelId::PRek, Layout.PRek,
                       {QColor(128, 128, 0), TBevel::Raised, TBevel::Lowered, Scale.LineWidth(2)});
    KeepInactiveLook(PRek);
    MakeLabel(PRek, QStringLiteral("Новый рекорд!!!"), Scale.Rect({4, 4, 281, 45}),
              {Scale.Font(TTypeface::ComicSansMs, 32, Bold), Qt::black, Qt::AlignHCenter | Qt::AlignTop});
    MakeLabel(PRek, NamePrompt, Scale.Rect(NamePromptPlace), {NamePromptFont(Scale), Qt::black});
    EName = new QLineEdit(QStringLiteral("???"), PRek);
    EName->setObjectName(QStringLiteral("EName"));
    EName->setGeometry(NameBoxAt(Scale));
    // In the face of every other text of the window, at the size of the design's own box text.
    EName->setFont(Scale.Font(TTypeface::ComicSansMs, 11));
    EName->setMaxLength(storage::MaxNameLength);
    EName->setValidator(new TNameValidator(EName));
    EName->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(192,192,192); color: black; border: %1px solid black; }")
            .arg(Scale.LineWidth(1)));
    Button1 = new QPushButton(QStringLiteral("Ок!"), PRek);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Scale.Rect({112, 80, 65, 25}));
    Button1->setFont(Scale.Font(TTypeface::ComicSansMs, 13, Bold));
    // Return presses it, from the name box as well.
    Button1->setAutoDefault(true);
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(EName, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    // The keys that switch between full screen and a window are the window's, here too.
    EName->installEventFilter(this);
    Button1->installEventFilter(this);
    PRek->hide();
}

void TForm3::BeginGame(QScreen* screen)
{
    LastGameSaved = false;
    ShowOnScreen(screen);
    LayOut(size());
    GameBox->Clear();
    Rules.RequestNewGame();
    DeliverEvents();
}

void TForm3::WatchReplay(QScreen* screen, core::TReplay replay, const QString& source)
{
    WatchSource = source;
    ShowOnScreen(screen);
    LayOut(size());
    GameBox->Clear();
    PPause->hide();
    PRek->hide();
    PReplay->show();
    TWatchScreen& shows = *this;
    Watch = std::make_unique<TReplayWatch>(std::move(replay), shows);
    Watch->Start();
}

void TForm3::SwitchWindowMode()
{
    Rules.PauseGame();
    DeliverEvents();
    if (Watch)
        Watch->Pause();
    QScreen* screen = ScreenShown();
    if (Mode == TWindowMode::Window)
        LastWindowPlace = geometry();
    Mode = Mode == TWindowMode::Window ? TWindowMode::FullScreen : TWindowMode::Window;
    if (isVisible())
        ShowOnScreen(screen);
}

const QImage& TForm3::ShownField() const
{
    return GameBox->Shown();
}

void TForm3::ShowOnScreen(QScreen* screen)
{
    // Screens of one desktop: the window is moved there, and full screen covers that one.
    setScreen(screen);
    if (Mode == TWindowMode::FullScreen) {
        setMinimumSize(0, 0);
        // A bare X server has no window manager to honour full screen: give the geometry as well.
        setGeometry(screen->geometry());
        showFullScreen();
    } else if (isVisible()) {
        showNormal();
        setGeometry(WindowPlace(screen));
    } else {
        setGeometry(WindowPlace(screen));
        showNormal();
    }
    KeepLeastSize();
    raise();
    activateWindow();
    // The name being typed keeps the keyboard.
    if (!PRek->isVisible())
        setFocus();
}

QRect TForm3::WindowPlace(const QScreen* screen) const
{
    const QRect room = screen->availableGeometry();
    if (LastWindowPlace.isValid() && room.contains(LastWindowPlace.center()))
        return LastWindowPlace;
    // Room for the window inside its frame, once the window manager has shown how large that is.
    const double scale = FirstWindowScale(ScaleOption, screen->geometry().size(), room.size() - KnownFrame);
    QRect place(QPoint(0, 0), TScale(scale).Size(FieldSize));
    place.moveCenter(room.center());
    return place;
}

void TForm3::KeepLeastSize()
{
    if (Mode != TWindowMode::Window || windowState().testFlag(Qt::WindowFullScreen))
        return;
    // The frame is the window manager's: known once it has framed the window, and for a moment
    // unknown again whenever the window changes state.
    const QSize frame = frameGeometry().size() - geometry().size();
    const bool framedAnew = !frame.isEmpty() && frame != KnownFrame;
    if (!frame.isEmpty())
        KnownFrame = frame;
    const QRect room = ScreenShown()->availableGeometry();
    const QSize least = TScale(LeastWindowScale(ScaleOption, room.size() - KnownFrame)).Size(FieldSize);
    if (minimumSize() != least)
        setMinimumSize(least);
    // Framed at last: a window given the whole room comes inside it, frame and all.
    if (framedAnew && !room.contains(frameGeometry())) {
        const QPoint inset = geometry().topLeft() - frameGeometry().topLeft();
        setGeometry(QRect(room.topLeft() + inset, size().boundedTo(room.size() - frame)));
    }
}

QScreen* TForm3::ScreenShown() const
{
    QScreen* at = QGuiApplication::screenAt(geometry().center());
    return at ? at : screen();
}

bool TForm3::SwitchesWindowMode(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (event.key() != Qt::Key_F11 && !(enter && event.modifiers().testFlag(Qt::AltModifier)))
        return false;
    // Held down, it switches once.
    if (!event.isAutoRepeat())
        SwitchWindowMode();
    return true;
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && SwitchesWindowMode(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut(event->size());
    KeepLeastSize();
}

void TForm3::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Onto another screen, or framed at last.
    KeepLeastSize();
}

void TForm3::hideEvent(QHideEvent* event)
{
    if (Mode == TWindowMode::Window && !windowState().testFlag(Qt::WindowFullScreen))
        LastWindowPlace = geometry();
    QWidget::hideEvent(event);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (SwitchesWindowMode(*event))
        return;
    FormKeyDown(event->key());
}

void TForm3::FormKeyDown(int key)
{
    if (Watch) {
        const std::optional<TWatchAction> action = ActionOf(WatchControls, &TControl<TWatchAction>::Key, key);
        // At the end of a replay any key goes on to the menu, but Esc still quits.
        if (Watch->IsAtEnd() && action != TWatchAction::Quit)
            Watch->KeyAtEnd();
        else if (action)
            ActWatching(*action);
        return;
    }
    if (const std::optional<TGameAction> action = ActionOf(Controls, &TControl<TGameAction>::Key, key))
        Act(*action);
}

bool TForm3::RecordPanelHasKeyboard() const
{
    const QWidget* focus = focusWidget();
    return focus && focus != this;
}

void TForm3::Act(TGameAction action)
{
    // While the name is typed into the record panel, the keys and buttons of a game are the
    // panel's own: only Esc, which ends the program from anywhere, and the panel's button act.
    if (RecordPanelHasKeyboard() && action != TGameAction::Quit && action != TGameAction::ConfirmName)
        return;
    switch (action) {
    case TGameAction::Quit: EndProgram(); return;
    case TGameAction::ConfirmName:
        if (PRek->isVisible())
            Button1Click();
        return;
    case TGameAction::Leave: Rules.AbandonGame(); break;
    case TGameAction::Pause: Rules.TogglePause(); break;
    case TGameAction::TurnLeft: Rules.RequestTurn(core::DirLeft); break;
    case TGameAction::TurnRight: Rules.RequestTurn(core::DirRight); break;
    case TGameAction::TurnUp: Rules.RequestTurn(core::DirUp); break;
    case TGameAction::TurnDown: Rules.RequestTurn(core::DirDown); break;
    case TGameAction::GiveUp: Rules.GiveUpLife(); break;
    }
    DeliverEvents();
}

void TForm3::ActWatching(TWatchAction action)
{
    switch (action) {
    case TWatchAction::Quit: EndProgram(); return;
    case TWatchAction::Leave: EndWatch(QString()); return;
    case TWatchAction::Pause: Watch->TogglePause(); return;
    case TWatchAction::Faster: Watch->Faster(); return;
    case TWatchAction::Slower: Watch->Slower(); return;
    case TWatchAction::StepTick: Watch->StepTick(); return;
    }
}

void TForm3::changeEvent(QEvent* event)
{
    // Whatever took the keyboard away (Alt+Tab, a notification), the player can no longer steer,
    // nor follow a replay.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Rules.PauseGame();
        DeliverEvents();
        // As the game itself, the watched game pauses once it is under way: the screen before it
        // going away is no loss of the keyboard.
        if (Watch && Watch->Player().Game().InProgress())
            Watch->Pause();
    }
    QWidget::changeEvent(event);
}

void TForm3::closeEvent(QCloseEvent* event)
{
    TimerGame.Stop();
    Watch.reset();
    PlayField.Release();
    EndProgram();
    event->accept();
}

void TForm3::TimerGameTimer()
{
    Rules.Tick();
    DeliverEvents();
    // After the tick, as a key pressed between two ticks: what the pads ask waits for the next one.
    Pads.ReadInTick();
}

void TForm3::TimTimer()
{
    Rules.NewGame(ChosenSettings());
    DeliverEvents();
}

void TForm3::Tim_HanaTimer()
{
    Rules.OnPlayerDeath();
    DeliverEvents();
}

void TForm3::Button1Click()
{
    LLive->setText(QStringLiteral("хана"));
    const core::TGameState& s = Rules.State();
    // Both records of the game go to the file in one save, merged into what it holds now: a record
    // that another copy of the game has raised meanwhile stays. When the save fails the player
    // hears of it at once; the records stay with this run, and the next record saves them too.
    // The game's replay goes with it, as the replay of each record it holds once merged.
    const storage::TReplayFile replay = RecordedGame();
    const bool recorded = Rules.Recording().IsFinished() && replay.Replay.Result.End == core::TGameEnd::Over;
    const storage::TRecordSave saved =
        RecordsFolder.SaveRecord({EName->text(), s.LevelsPassed, s.Score}, recorded ? &replay : nullptr);
    if (const QString text = saved.FailureText(); !text.isEmpty()) {
        qWarning().noquote() << text;
        ShowErrorBox(text, this);
    } else if (!saved.ReplayResult.IsSaved() && saved.Result.IsSaved()) {
        const QString text = storage::ReplaySaveFailureText(QStringLiteral("Повтор рекорда"), saved.ReplayResult) +
                             QStringLiteral("\n\nРекорд сохранён, но посмотреть его игру будет нельзя.");
        qWarning().noquote() << text;
        ShowErrorBox(text, this);
    }
    PRek->hide();
    ShowMenuFromGame();
}

void TForm3::DeliverEvents()
{
    while (const std::optional<core::TGameEvent> event = Rules.TakeEvent())
        std::visit([this](const auto& e) { Deliver(e); }, *event);
}

void TForm3::Deliver(const core::TShowLabel& label)
{
    ShowLabel(label.Label, QString::fromStdString(label.Text), true);
}

void TForm3::ShowLabel(core::TGameLabel label, const QString& text, bool now)
{
    QLabel* target = label == core::TGameLabel::Level ? LLevel : label == core::TGameLabel::Score ? LSchet : LLive;
    target->setText(text);
    // At once and on its own: left for later, it would go to the screen with the tick's picture as
    // one rectangle spanning both.
    if (now)
        target->repaint();
}

void TForm3::Deliver(const core::TSwitchTimer& timer)
{
    const bool on = timer.On;
    switch (timer.Timer) {
    case core::TGameTimer::Tick: on ? TimerGame.Start() : TimerGame.Stop(); break;
    case core::TGameTimer::NewGame: on ? Tim.start() : Tim.stop(); break;
    case core::TGameTimer::Death: on ? Tim_Hana.start() : Tim_Hana.stop(); break;
    }
}

void TForm3::Deliver(const core::TShowPauseBanner& banner)
{
    PPause->setVisible(banner.Shown);
}

void TForm3::Deliver(const core::TEffect& effect)
{
    Sound(effect, effect.Blocking);
}

void TForm3::Sound(const core::TEffect& effect, bool holds)
{
    // A blocking effect holds every handler, painting too, while it sounds: what the labels and the
    // play field have just been given must reach the screen first.
    if (holds)
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    audio::PlayEffect(effect.Stem, holds ? audio::TSoundMode::Sync : audio::TSoundMode::Async);
}

void TForm3::Deliver(const core::TPresentFrame&)
{
    Present(Rules.State());
}

void TForm3::Present(const core::TGameState& state)
{
    if (!PlayField.IsReady())
        return;
    PlayField.Draw(state);
    const QRegion changed = PlayField.TakeChanges();
    GameBox->Present(PlayField.Picture(), changed);
}

void TForm3::Deliver(const core::TGameOver& over)
{
    SaveLastGame();
    EndGame(over.LevelsPassed, over.Score);
}

void TForm3::Deliver(const core::TReturnToMenu&)
{
    SaveLastGame();
    ReturnToMenu();
}

storage::TReplayFile TForm3::RecordedGame() const
{
    const QString recorder = QStringLiteral("Tavrix %1").arg(QCoreApplication::applicationVersion()).trimmed();
    return {Rules.Recording().Replay(), {}, recorder.toLatin1().left(storage::MaxRecorderBytes)};
}

void TForm3::SaveLastGame()
{
    if (!Rules.Recording().IsFinished() || LastGameSaved)
        return;
    LastGameSaved = true;
    const storage::TSaveResult saved =
        RecordsFolder.SaveFile(QLatin1String(storage::LastReplayFileName), storage::ReplayToBytes(RecordedGame()));
    if (saved.IsSaved() || LastGameFailureTold)
        return;
    LastGameFailureTold = true;
    const QString text = storage::ReplaySaveFailureText(QStringLiteral("Повтор последней игры"), saved) +
                         QStringLiteral("\n\nИгра идёт как прежде; до выхода из неё об этом больше не напоминает.");
    qWarning().noquote() << text;
    ShowErrorBox(text, this);
}

void TForm3::EndGame(int32_t levelsPassed, int32_t score)
{
    // Against rec.dat as it is now: another copy of the game may have raised the records.
    if (RecordsFolder.IsNewRecord(levelsPassed, score))
        ShowRecordEntry();
    else
        ReturnToMenu();
}

void TForm3::ShowRecordEntry()
{
    PRek->show();
    // The name is typed at once: the last one offered stands selected, so typing replaces it.
    EName->setFocus();
    EName->selectAll();
}

void TForm3::ReturnToMenu()
{
    // Home may leave with the record panel up.
    PRek->hide();
    ShowMenuFromGame();
}

input::TPadMode TForm3::PadMode() const
{
    return isActiveWindow() ? input::TPadMode::Play : input::TPadMode::Navigate;
}

void TForm3::PadAction(input::TPadAction action)
{
    if (!isActiveWindow()) {
        NavigateByPad(action);
        return;
    }
    if (Watch) {
        const std::optional<TWatchAction> watching = ActionOf(WatchControls, &TControl<TWatchAction>::Pad, action);
        if (Watch->IsAtEnd())
            Watch->KeyAtEnd();
        else if (watching)
            ActWatching(*watching);
        return;
    }
    if (const std::optional<TGameAction> game = ActionOf(Controls, &TControl<TGameAction>::Pad, action))
        Act(*game);
}

void TForm3::PadFailed(const std::string& name, const std::string& error)
{
    ShowErrorBox(QStringLiteral("Не удалось открыть игровой контроллер «%1»: %2")
                     .arg(QString::fromStdString(name), QString::fromStdString(error)));
}

void TForm3::ShowGameLabel(core::TGameLabel label, const QString& text, bool now)
{
    ShowLabel(label, text, now);
}

void TForm3::ShowGamePause(bool shown)
{
    PPause->setVisible(shown);
}

void TForm3::SoundEffect(const core::TEffect& effect, bool holds)
{
    Sound(effect, holds);
}

void TForm3::ShowPicture(const core::TGameState& state)
{
    Present(state);
}

void TForm3::ShowWatchBanner(const QString& text)
{
    LReplay->setText(text);
}

void TForm3::WatchJudged()
{
    TellVerdict();
}

void TForm3::TellVerdict()
{
    if (WatchSource.isEmpty() || !Watch)
        return;
    const core::TReplayPlayer& player = Watch->Player();
    const char* how = player.Matched() ? "match" : player.IsOver() ? "differs" : "unfinished";
    std::printf("replay=%s result=%s %s\n", qPrintable(WatchSource), how,
                qPrintable(storage::ReplayResultText(player.Reached())));
    std::fflush(stdout);
    WatchSource.clear();
}

void TForm3::WatchOver(const QString& mismatch)
{
    // Not from inside the watch's own timer: the watch is let go of at the end.
    QMetaObject::invokeMethod(
        this, [this, mismatch] { EndWatch(mismatch); }, Qt::QueuedConnection);
}

void TForm3::EndWatch(QString mismatch)
{
    if (!Watch)
        return;
    TellVerdict();
    // Let go of first: nothing of the replay runs while the box waits or once the menu is back.
    Watch.reset();
    PReplay->hide();
    PPause->hide();
    if (!mismatch.isEmpty()) {
        qWarning().noquote() << mismatch;
        ShowErrorBox(mismatch, this);
    }
    ShowMenuFromGame();
}

}  // namespace tavrix::screens
