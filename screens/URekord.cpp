#include "screens/URekord.h"

#include <QLabel>

#include "screens/Widgets.h"
#include "storage/RecordLines.h"

namespace tavrix::screens {

namespace {

constexpr int Width = 438;

void Heading(QWidget* parent, const QString& text, int top)
{
    MakeLabel(parent, text, {0, top, Width, 45},
              {GameFont(TTypeface::ComicSansMs, 32, Bold), QColor(255, 255, 0), Qt::AlignCenter, Qt::black});
}

QLabel* RecordLine(QWidget* parent, int top)
{
    QLabel* line =
        MakeLabel(parent, QString(), {0, top, Width, 25},
                  {GameFont(TTypeface::ComicSansMs, 15, Bold), QColor(192, 192, 192), Qt::AlignCenter, Qt::black});
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setTextFormat(Qt::PlainText);
    return line;
}

}  // namespace

TFRek::TFRek()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Лучшие рекорды"));
    setFixedSize(Width, 148);
    FillBackground(this, Qt::black);
    CentreOnScreen(this);
    Heading(this, QStringLiteral("Лучший уровень:"), 0);
    S1 = RecordLine(this, 45);
    S1->setObjectName(QStringLiteral("S1"));
    Heading(this, QStringLiteral("Лучший счет:"), 70);
    S2 = RecordLine(this, 115);
    S2->setObjectName(QStringLiteral("S2"));
}

void TFRek::FillLines(const storage::TRecordTable& records)
{
    S1->setText(storage::LevelRecordLine(records));
    S2->setText(storage::ScoreRecordLine(records));
}

void TFRek::ShowRecords(const storage::TRecordTable& records)
{
    FillLines(records);
    exec();
}

}  // namespace tavrix::screens
