#include "screens/UGame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "audio/EffectOutput.h"
#include "render/RasterOps.h"
#include "screens/Credits.h"
#include "screens/GameBox.h"
#include "screens/KeyedPicture.h"
#include "screens/NameValidator.h"
#include "screens/Panel.h"
#include "screens/UMenu.h"
#include "screens/UNastroika.h"
#include "screens/UTavrix.h"
#include "screens/Widgets.h"
#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

namespace tavrix::screens {

TForm3* Form3 = nullptr;

namespace {

const QSize DesignSize(459, 388);
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);

TPanel* BlackPanel(QWidget* parent, QSize size)
{
    auto* panel = new TPanel(parent, {Qt::black});
    panel->resize(size);
    return panel;
}

// A heading over a number, as the score and lives panels show them.
QLabel* HeadedNumber(TPanel* panel, const QString& heading)
{
    const int width = panel->width();
    MakeLabel(panel, heading, {0, 0, width, 32},
              {GameFont(TTypeface::ComicSansMs, 23, Bold), Yellow, Qt::AlignHCenter | Qt::AlignTop, Qt::black});
    return MakeLabel(panel, QString(), {0, 32, width, 27},
                     {GameFont(TTypeface::ComicSansMs, 19, Bold), White, Qt::AlignHCenter | Qt::AlignTop, Qt::black});
}

// The pause key by its place on the keyboard, as a key code would name it: with a Cyrillic
// layout the same key types "З".
bool IsPauseKey(int key)
{
    return key == Qt::Key_P || key == 0x0417;
}

QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

}  // namespace

TForm3::TForm3()
    : QWidget(nullptr, Qt::FramelessWindowHint), Game(*this), Field(render::LoadPlayFieldPictures()),
      TimerGame([this] { TimerGameTimer(); })
{
    setWindowTitle(QStringLiteral("FGame"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignSize);
    CentreOnScreen(this);
    CreatePanels();

    Tim.setSingleShot(true);
    Tim.setInterval(200);
    QObject::connect(&Tim, &QTimer::timeout, this, [this] { TimTimer(); });
    Tim_Hana.setSingleShot(true);
    Tim_Hana.setInterval(100);
    QObject::connect(&Tim_Hana, &QTimer::timeout, this, [this] { Tim_HanaTimer(); });

    storage::LoadRecords(Records, QString::fromLatin1(storage::RecordsFileName));
    Game.Random.Seed(core::ClockSeed());
    Layout = ComputeGameLayout(ScreenSize().width(), ScreenSize().height());
    GameBox->setGeometry(QRect(Layout.GameBox, game_sizes::GameBox));
    PPause->move(Layout.PPause);
    Field.Prepare();
    PlacePanels();
}

void TForm3::CreatePanels()
{
    Im_Fon = new QLabel(this);
    Im_Fon->setGeometry(rect());
    Im_Fon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GameBox = new TGameBox(this);

    PImage = new TPanel(this, {QColor(192, 192, 192)});
    PImage->resize(145, 129);
    MakePicture(PImage, QPixmap(QStringLiteral(":/game/Im_orn_v.png")), {8, 8, 16, 8});
    MakePicture(PImage, QPixmap(QStringLiteral(":/game/Im_orn_b.png")), {32, 8, 8, 16});
    MakePicture(PImage, QPixmap(QStringLiteral(":/game/ImBit.png")), {8, 32, 128, 64});
    PImage->hide();

    PPause = new TPanel(this, {Qt::black, TBevel::Raised, TBevel::None, 4}, QStringLiteral("П А У З А"));
    PPause->resize(game_sizes::PPause);
    PPause->setFont(GameFont(TTypeface::ComicSansMs, 32, Bold));
    QPalette red = PPause->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    PPause->setPalette(red);
    PPause->hide();

    Info = BlackPanel(this, game_sizes::Info);
    MakeLabel(Info, QStringLiteral("Разработчик: %1, Апрель 2003г").arg(QString::fromUtf8(DeveloperName)), Info->rect(),
              {GameFont(TTypeface::ComicSansMs, 16, Bold), Yellow, Qt::AlignLeft | Qt::AlignTop, Qt::black});

    PLevel = BlackPanel(this, game_sizes::PLevel);
    MakePicture(PLevel, KeyedPixmap(ResourcePicture(QStringLiteral(":/game/Image1.png"))), {29, 16, 136, 27});
    LLevel = MakeLabel(PLevel, QString(), {168, 3, 89, 55},
                       {GameFont(TTypeface::ComicSansMs, 37, Bold), White, Qt::AlignCenter, Qt::black});

    PSchet = BlackPanel(this, game_sizes::PSchet);
    LSchet = HeadedNumber(PSchet, QStringLiteral("СЧЕТ"));
    PLive = BlackPanel(this, game_sizes::PLive);
    LLive = HeadedNumber(PLive, QStringLiteral("ЖИЗНИ"));

    PInfa = BlackPanel(this, game_sizes::PInfa);
    MakePicture(PInfa, QPixmap(QStringLiteral(":/game/Image2.png")), PInfa->rect());
    PRis = BlackPanel(this, game_sizes::PRis);
    const QImage logo = ResourcePicture(QStringLiteral(":/game/Image3.png"));
    MakePicture(PRis,
                QPixmap::fromImage(logo.scaled(game_sizes::PRis, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                PRis->rect());

    CreateRecordPanel();
}

void TForm3::CreateRecordPanel()
{
    PRek = new TPanel(this, {QColor(128, 128, 0), TBevel::Raised, TBevel::Lowered, 2});
    PRek->resize(game_sizes::PRek);
    MakeLabel(PRek, QStringLiteral("Новый рекорд!!!"), {4, 4, 281, 45},
              {GameFont(TTypeface::ComicSansMs, 32, Bold), Qt::black, Qt::AlignHCenter | Qt::AlignTop});
    MakeLabel(PRek, QStringLiteral("  Введите Ваше имя:"), {4, 49, 281, 23},
              {GameFont(TTypeface::ComicSansMs, 16), Qt::black});
    EName = new QLineEdit(QStringLiteral("???"), PRek);
    EName->setGeometry(160, 52, 119, 19);
    EName->setMaxLength(18);
    EName->setValidator(new TNameValidator(EName));
    EName->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(192,192,192); color: black; border: 1px solid black; }"));
    Button1 = new QPushButton(QStringLiteral("Ок!"), PRek);
    Button1->setGeometry(112, 80, 65, 25);
    Button1->setFont(GameFont(TTypeface::ComicSansMs, 13, Bold));
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    PRek->hide();
}

void TForm3::PlacePanels()
{
    Info->move(Layout.Info);
    PLevel->move(Layout.PLevel);
    PSchet->move(Layout.PSchet);
    PLive->move(Layout.PLive);
    PInfa->move(Layout.PInfa);
    PRis->move(Layout.PRis);
    PRek->move(Layout.PRek);
}

void TForm3::ShowMaximised()
{
    // A bare X server has no window manager to honour full screen: give the geometry as well.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

void TForm3::TileBackground()
{
    const QSize screen = ScreenSize();
    Im_Fon->setGeometry(QRect(QPoint(0, 0), screen));
    QImage bricks(screen, QImage::Format_RGB32);
    render::TileImage(bricks, ResourcePicture(QStringLiteral(":/menu/Im_Kir.png")));
    Im_Fon->setPixmap(QPixmap::fromImage(bricks));
    GameBox->Clear();
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into the record panel are the panel's own.
    QWidget* focus = focusWidget();
    if (focus && focus != this) {
        QWidget::keyPressEvent(event);
        return;
    }
    FormKeyDown(event->key());
}

void TForm3::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        CloseMainWindow();
    if (key == Qt::Key_Home) {
        TimerGame.Stop();
        Tim.stop();
        Tim_Hana.stop();
        Game.InProgress = false;
        hide();
        Form2->show();
        PPause->hide();
        PRek->hide();
    }
    if (IsPauseKey(key) && Game.InProgress) {
        if (TimerGame.IsActive())
            TimerGame.Stop();
        else
            TimerGame.Start();
        PPause->setVisible(!TimerGame.IsActive());
    }
    core::TMover& player = Game.State.Player;
    if (key == Qt::Key_Left)
        player.WantDir = core::DirLeft;
    if (key == Qt::Key_Right)
        player.WantDir = core::DirRight;
    if (key == Qt::Key_Up)
        player.WantDir = core::DirUp;
    if (key == Qt::Key_Down)
        player.WantDir = core::DirDown;
    if (key == Qt::Key_Delete && Game.InProgress) {
        TimerGame.Stop();
        Tim_Hana.start();
        Game.State.LevelStartPending = true;
    }
}

void TForm3::closeEvent(QCloseEvent* event)
{
    TimerGame.Stop();
    Field.Release();
    CloseMainWindow();
    event->accept();
}

void TForm3::TimerGameTimer()
{
    core::TimerGameTimer(Game);
}

void TForm3::TimTimer()
{
    core::NewGame(Game, FNastroika->GameSettings());
}

void TForm3::Tim_HanaTimer()
{
    core::OnPlayerDeath(Game);
}

void TForm3::Button1Click()
{
    LLive->setText(QStringLiteral("хана"));
    storage::TakeRecord(Records, EName->text(), Game.State.LevelsPassed, Game.State.Score,
                        [](const storage::TRecordTable& table) {
                            storage::SaveRecords(table, QString::fromLatin1(storage::RecordsFileName));
                        });
    PRek->hide();
    hide();
    Form2->show();
}

void TForm3::ShowLabel(core::TGameLabel label, std::string_view text)
{
    QLabel* target = label == core::TGameLabel::Level ? LLevel : label == core::TGameLabel::Score ? LSchet : LLive;
    target->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm3::SwitchTimer(core::TGameTimer timer, bool on)
{
    switch (timer) {
    case core::TGameTimer::Tick: on ? TimerGame.Start() : TimerGame.Stop(); break;
    case core::TGameTimer::NewGame: on ? Tim.start() : Tim.stop(); break;
    case core::TGameTimer::Death: on ? Tim_Hana.start() : Tim_Hana.stop(); break;
    }
}

void TForm3::FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames)
{
    render::FillFrameSet(set, Field.Sheet(), frames);
}

void TForm3::DrawMaze(const core::TGameState& state)
{
    if (Field.IsReady())
        Field.DrawMaze(state);
}

void TForm3::DrawPlayer(core::TGameState& state)
{
    if (Field.IsReady())
        render::DrawPlayer(state, Field);
}

void TForm3::DrawGuards(core::TGameState& state)
{
    if (Field.IsReady())
        render::DrawGuards(state, Field);
}

void TForm3::PresentFrame()
{
    if (Field.IsReady())
        GameBox->Present(Field.Picture(), render::TPlayField::ChangingArea());
}

void TForm3::StartEffect(const core::TEffect& effect)
{
    audio::PlayEffect(effect.Stem, effect.Blocking ? audio::TSoundMode::Sync : audio::TSoundMode::Async);
}

bool TForm3::IsNewRecord(int32_t levelsPassed, int32_t score)
{
    return storage::IsNewRecord(Records, levelsPassed, score);
}

void TForm3::ShowRecordEntry()
{
    PRek->show();
}

void TForm3::ReturnToMenu()
{
    hide();
    Form2->show();
}

}  // namespace tavrix::screens
