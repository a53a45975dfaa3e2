#pragma once
// The records dialog: the best level and the best score with their holders.

#include <QDialog>

#include "storage/RecordTable.h"

class QLabel;

class TFRek : public QDialog {
public:
    TFRek();

    QLabel* S1 = nullptr;
    QLabel* S2 = nullptr;

    // Writes both lines from the table as it is now, then shows the dialog until it is closed.
    void ShowRecords(const TRecordTable& records);
    void FillLines(const TRecordTable& records);
};

extern TFRek* FRek;
