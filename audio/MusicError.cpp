// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/MusicError.h"

namespace tavrix::audio {

namespace {
std::string Joined(const std::string& advice, const std::string& libraryText)
{
    return libraryText.empty() ? advice : advice + "\n\n" + libraryText;
}

std::string Quoted(const QString& name)
{
    return "«" + name.toStdString() + "»";
}
}  // namespace

TMusicError::TMusicError(const std::string& advice, const std::string& libraryText)
    : std::runtime_error(Joined(advice, libraryText)), AdviceText(advice), OwnText(libraryText)
{}

TMusicError NoSoundDeviceError(const std::string& libraryText)
{
    return {"Не удалось открыть звуковое устройство, поэтому музыки не будет. Проверьте, что звук в системе "
            "работает (звуковая карта подключена, звуковой сервер PulseAudio или PipeWire запущен), и запустите "
            "игру снова.",
            libraryText};
}

TMusicError MissingTuneError(const QString& fileName, const std::string& libraryText)
{
    return {"Не удалось открыть файл музыки " + Quoted(fileName) +
                ". Он должен лежать в папке Muzik игры: верните его туда, например переустановив игру.",
            libraryText};
}

TMusicError NotMidiError(const QString& fileName)
{
    return {"Файл музыки " + Quoted(fileName) +
                " не является файлом MIDI, и сыграть его нельзя. Замените его исправным файлом MIDI.",
            {}};
}

TMusicError DamagedTuneError(const QString& fileName, const std::string& libraryText)
{
    return {"Файл музыки " + Quoted(fileName) +
                " повреждён, и сыграть его нельзя: это не обычный файл, он слишком велик для музыки или не "
                "читается. Замените его исправным файлом MIDI, например переустановив игру.",
            libraryText};
}

TMusicError MissingSoundFontError(const QString& soundFont, const std::string& libraryText)
{
    return {"Не найден набор инструментов MIDI " + Quoted(soundFont) +
                ", без него музыка звучать не может. Установите пакет " + SoundFontPackage + ": sudo apt install " +
                SoundFontPackage,
            libraryText};
}

TMusicError DamagedSoundFontError(const QString& soundFont, const std::string& libraryText)
{
    return {"Набор инструментов MIDI " + Quoted(soundFont) +
                " повреждён, поэтому музыка звучать не может. Переустановите пакет " + SoundFontPackage +
                ": sudo apt install --reinstall " + SoundFontPackage +
                ". Чтобы попробовать снова, снимите и поставьте галочку «Музыка» в настройках.",
            libraryText};
}

TMusicError UnplayableTuneError(const QString& fileName, const std::string& libraryText)
{
    return {"Музыку " + Quoted(fileName) +
                " не удаётся сыграть: она обрывается, едва начавшись. Файл, видимо, повреждён: замените его "
                "исправным. Чтобы попробовать снова, снимите и поставьте галочку «Музыка» в настройках.",
            libraryText};
}

TMusicError NotOpenError()
{
    return {"Музыку нельзя ни включить, ни выключить: её не удалось открыть при запуске игры. Устраните причину, о "
            "которой было сказано тогда, и запустите игру снова.",
            NoDeviceOpenText};
}

}  // namespace tavrix::audio
