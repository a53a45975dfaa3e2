#pragma once
// The records dialog: the best level and the best score with their holders.

#include <QDialog>

#include "screens/Scale.h"
#include "storage/RecordTable.h"

class QLabel;

namespace tavrix::screens {

class TFRek : public QDialog {
public:
    explicit TFRek(const TScale& scale = TScale());

    // The client area's size as designed; the title bar is the desktop's.
    static QSize DesignSize();

    // Writes both lines from the table as it is now, then shows the dialog until it is closed.
    void ShowRecords(const storage::TRecordTable& records);
    void FillLines(const storage::TRecordTable& records);

private:
    QLabel* S1 = nullptr;
    QLabel* S2 = nullptr;
};

}  // namespace tavrix::screens
