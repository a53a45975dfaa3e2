// Music notifications come through the event loop, so every test program has an application.

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrix::audio {

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::audio

int main(int argc, char** argv)
{
    return tavrix::audio::Run(argc, argv);
}
