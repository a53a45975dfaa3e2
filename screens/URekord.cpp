// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/URekord.h"

#include <QLabel>
#include <QPushButton>

#include "screens/Widgets.h"
#include "storage/RecordLines.h"

namespace tavrix::screens {

namespace {

constexpr int Width = 438;
// The design's 148 rows, and a row for the last game under them.
constexpr int Height = 180;
// The ways to watch stand at the right, beside each heading and beside the last game.
constexpr int LinkLeft = 360;
constexpr int LinkWidth = 74;
const QColor Silver(192, 192, 192);

void Heading(QWidget* parent, const QString& text, int top, const TScale& scale)
{
    MakeLabel(parent, text, scale.Rect({0, top, Width, 45}),
              {scale.Font(TTypeface::ComicSansMs, 32, Bold), QColor(255, 255, 0), Qt::AlignCenter, Qt::black});
}

QLabel* RecordLine(QWidget* parent, int top, const TScale& scale)
{
    QLabel* line = MakeLabel(parent, QString(), scale.Rect({0, top, Width, 25}),
                             {scale.Font(TTypeface::ComicSansMs, 15, Bold), Silver, Qt::AlignCenter, Qt::black});
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setLineWidth(scale.LineWidth(1));
    line->setTextFormat(Qt::PlainText);
    return line;
}

QString LastGameLine(const TRecordReplays& replays)
{
    if (!replays.Last)
        return QStringLiteral("Последняя игра: нет");
    return QStringLiteral("Последняя игра:     Уровень %1     Счет %2")
        .arg(replays.Last->LevelsPassed + 1)
        .arg(replays.Last->Score);
}

}  // namespace

QSize TFRek::DesignSize()
{
    return {Width, Height};
}

TFRek::TFRek(const TScale& scale)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Лучшие рекорды"));
    setFixedSize(scale.Size(DesignSize()));
    FillBackground(this, Qt::black);
    Heading(this, QStringLiteral("Лучший уровень:"), 0, scale);
    S1 = RecordLine(this, 45, scale);
    S1->setObjectName(QStringLiteral("S1"));
    // First in the tab order, as designed: the dialog opens with no way to watch pressed by a key
    // meant for something else; Tab reaches them.
    S1->setFocusPolicy(Qt::TabFocus);
    Heading(this, QStringLiteral("Лучший счет:"), 70, scale);
    S2 = RecordLine(this, 115, scale);
    S2->setObjectName(QStringLiteral("S2"));
    SLast = MakeLabel(this, QString(), scale.Rect({0, 148, LinkLeft - 4, 25}),
                      {scale.Font(TTypeface::ComicSansMs, 13, Bold), Silver, Qt::AlignCenter, Qt::black});
    SLast->setObjectName(QStringLiteral("SLast"));
    SLast->setTextFormat(Qt::PlainText);

    BLevelReplay = WatchLink("BLevelReplay", 3, TReplayChoice::Level, scale);
    LLevelChecked = CheckedClaim("LLevelChecked", 23, scale);
    BScoreReplay = WatchLink("BScoreReplay", 73, TReplayChoice::Score, scale);
    LScoreChecked = CheckedClaim("LScoreChecked", 93, scale);
    BLastReplay = WatchLink("BLastReplay", 150, TReplayChoice::Last, scale);
}

QPushButton* TFRek::WatchLink(const char* name, int top, TReplayChoice choice, const TScale& scale)
{
    auto* link = new QPushButton(QStringLiteral("смотреть"), this);
    link->setObjectName(QLatin1String(name));
    link->setGeometry(scale.Rect({LinkLeft, top, LinkWidth, 20}));
    QFont font = scale.Font(TTypeface::ComicSansMs, 13, Bold | Underline);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
    link->setFlat(true);
    // A link in the dialog's colours; the one with the keyboard stands out in the headings' yellow.
    link->setStyleSheet(QStringLiteral("QPushButton { color: rgb(192,192,192); background: black; border: none; }"
                                       "QPushButton:focus { color: rgb(255,255,0); }"));
    link->setToolTip(QStringLiteral("Посмотреть повтор этой игры"));
    // Return presses the one that has the keyboard, as Space does.
    link->setAutoDefault(true);
    QObject::connect(link, &QPushButton::clicked, this, [this, choice] {
        Chosen = choice;
        accept();
    });
    link->hide();
    return link;
}

QLabel* TFRek::CheckedClaim(const char* name, int top, const TScale& scale)
{
    QLabel* claim =
        MakeLabel(this, QStringLiteral("проверен"), scale.Rect({LinkLeft, top, LinkWidth, 20}),
                  {scale.Font(TTypeface::ComicSansMs, 12, Bold), QColor(0, 200, 0), Qt::AlignCenter, Qt::black});
    claim->setObjectName(QLatin1String(name));
    claim->setToolTip(QStringLiteral("Повтор этого рекорда проигран заново и доходит ровно до этого уровня и счета"));
    claim->hide();
    return claim;
}

void TFRek::FillLines(const storage::TRecordTable& records, const TRecordReplays& replays)
{
    S1->setText(storage::LevelRecordLine(records));
    S2->setText(storage::ScoreRecordLine(records));
    SLast->setText(LastGameLine(replays));
    BLevelReplay->setVisible(replays.Level);
    LLevelChecked->setVisible(replays.Level && replays.LevelChecked);
    BScoreReplay->setVisible(replays.Score);
    LScoreChecked->setVisible(replays.Score && replays.ScoreChecked);
    BLastReplay->setVisible(replays.Last.has_value());
}

TReplayChoice TFRek::ShowRecords(const storage::TRecordTable& records, const TRecordReplays& replays)
{
    FillLines(records, replays);
    Chosen = TReplayChoice::None;
    exec();
    return Chosen;
}

}  // namespace tavrix::screens
