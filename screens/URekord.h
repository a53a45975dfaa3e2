// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The records dialog: the best level and the best score with their holders; beside each record
// whose replay belongs to it, a way to watch it, and whether it was checked; and the last game.

#include <QDialog>

#include "screens/RecordReplays.h"
#include "screens/Scale.h"
#include "storage/RecordTable.h"

class QLabel;
class QPushButton;

namespace tavrix::screens {

class TFRek : public QDialog {
public:
    explicit TFRek(const TScale& scale = TScale());

    // The client area's size as designed; the title bar is the desktop's.
    static QSize DesignSize();

    // Writes the lines from the table and the replays as they are now, then shows the dialog until
    // it is closed; what the player chose to watch, if anything.
    TReplayChoice ShowRecords(const storage::TRecordTable& records, const TRecordReplays& replays = {});
    void FillLines(const storage::TRecordTable& records, const TRecordReplays& replays = {});

private:
    QPushButton* WatchLink(const char* name, int top, TReplayChoice choice, const TScale& scale);
    QLabel* CheckedClaim(const char* name, int top, const TScale& scale);

    QLabel* S1 = nullptr;
    QLabel* S2 = nullptr;
    QLabel* SLast = nullptr;
    QPushButton* BLevelReplay = nullptr;
    QPushButton* BScoreReplay = nullptr;
    QPushButton* BLastReplay = nullptr;
    QLabel* LLevelChecked = nullptr;
    QLabel* LScoreChecked = nullptr;
    TReplayChoice Chosen = TReplayChoice::None;
};

}  // namespace tavrix::screens
