#pragma once
// The user's cache folder for the game, where the rendered music is kept between runs.

#include <QString>

namespace tavrix::screens {

// Empty when the user has none: nothing is then kept. Needs the application object.
QString CacheFolder();

}  // namespace tavrix::screens
