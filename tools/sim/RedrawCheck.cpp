// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/RedrawCheck.h"

#include <cstring>

#include "tools/sim/DrawingRecorder.h"

namespace tavrix::sim {

namespace {

// The drawing recorder, with a second field beside it drawn whole for every picture.
class TCheckingRecorder : public TDrawingRecorder {
public:
    explicit TCheckingRecorder(const render::TPlayFieldPictures& pictures) : TDrawingRecorder(pictures), Whole(pictures)
    {
        Whole.Prepare();
    }

    TRedrawReport Report;

protected:
    void Present(const core::TGameState& state) override
    {
        TDrawingRecorder::Present(state);
        if (Digesting)
            Stream.AddBytes(Presented.constBits(), static_cast<size_t>(Presented.sizeInBytes()));
        Whole.Invalidate();
        Whole.Draw(state);
        const QImage& whole = Whole.Picture();
        if (std::memcmp(Presented.constBits(), whole.constBits(), static_cast<size_t>(whole.sizeInBytes())) == 0)
            return;
        if (Report.Mismatches++ == 0)
            Report.FirstMismatch = "present " + std::to_string(Presents) + ": " + FirstDifference(whole);
    }

private:
    std::string FirstDifference(const QImage& whole) const
    {
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (Presented.pixel(x, y) != whole.pixel(x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y);
        return "padding";
    }

    render::TPlayField Whole;
};

}  // namespace

TRedrawReport RunRedrawCheck(const TSoakOptions& options, const render::TPlayFieldPictures& pictures)
{
    TCheckingRecorder recorder(pictures);
    const TSoakReport soak = RunSoak(options, recorder);
    TRedrawReport report = recorder.Report;
    report.Ticks = soak.Ticks;
    report.Presents = recorder.Presents;
    report.PresentedPixels = recorder.PresentedPixels;
    report.Digest = soak.Digest;
    if (soak.Violations > 0) {
        report.Mismatches += soak.Violations;
        if (report.FirstMismatch.empty())
            report.FirstMismatch = "rules: " + soak.FirstViolation;
    }
    return report;
}

}  // namespace tavrix::sim
