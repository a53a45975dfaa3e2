// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of test programs whose modules work through the event loop (music notifications,
// the pads' timer): an application object exists for the whole run.

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrix::screens {

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::screens

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
