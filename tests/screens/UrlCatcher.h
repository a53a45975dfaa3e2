// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

namespace tavrix::screens {

// Stands in for the desktop's browser and mail program.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;

public slots:
    void Catch(const QUrl& url) { Urls.append(url); }
};

}  // namespace tavrix::screens
