#include "screens/URekord.h"

#include <QLabel>

#include "screens/Widgets.h"
#include "storage/RecordLines.h"

namespace tavrix::screens {

namespace {

constexpr int Width = 438;
constexpr int Height = 148;

void Heading(QWidget* parent, const QString& text, int top, const TScale& scale)
{
    MakeLabel(parent, text, scale.Rect({0, top, Width, 45}),
              {scale.Font(TTypeface::ComicSansMs, 32, Bold), QColor(255, 255, 0), Qt::AlignCenter, Qt::black});
}

QLabel* RecordLine(QWidget* parent, int top, const TScale& scale)
{
    QLabel* line =
        MakeLabel(parent, QString(), scale.Rect({0, top, Width, 25}),
                  {scale.Font(TTypeface::ComicSansMs, 15, Bold), QColor(192, 192, 192), Qt::AlignCenter, Qt::black});
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setLineWidth(scale.LineWidth(1));
    line->setTextFormat(Qt::PlainText);
    return line;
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
    Heading(this, QStringLiteral("Лучший счет:"), 70, scale);
    S2 = RecordLine(this, 115, scale);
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
