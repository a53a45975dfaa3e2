// The pads' timer runs in the event loop, so the test program has an application.

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrix::input {

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::input

int main(int argc, char** argv)
{
    return tavrix::input::Run(argc, argv);
}
