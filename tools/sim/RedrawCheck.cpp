#include "tools/sim/RedrawCheck.h"

#include <cstring>

#include "tools/sim/DrawingHost.h"

namespace tavrix::sim {

namespace {

// Draws every sprite into both fields.
class TBothFields : public render::TSpriteTarget {
public:
    TBothFields(render::TPlayField& a, render::TPlayField& b) : A(a), B(b) {}

    void DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y) override
    {
        A.DrawMasked(frame, x, y);
        B.DrawMasked(frame, x, y);
    }

private:
    render::TPlayField& A;
    render::TPlayField& B;
};

// The drawing host, with a second field beside it drawn whole every tick.
class TCheckingHost : public TDrawingHost {
public:
    explicit TCheckingHost(const render::TPlayFieldPictures& pictures) : TDrawingHost(pictures), Whole(pictures)
    {
        Whole.Prepare();
    }

    void DrawMaze(const core::TGameState& state) override
    {
        TDrawingHost::DrawMaze(state);
        Whole.Invalidate();
        Whole.DrawMaze(state);
    }

    void DrawPlayer(core::TGameState& state) override { render::DrawPlayer(state, Both); }
    void DrawGuards(core::TGameState& state) override { render::DrawGuards(state, Both); }

    void PresentFrame() override
    {
        TDrawingHost::PresentFrame();
        if (Digesting)
            Stream.AddBytes(Presented.constBits(), static_cast<size_t>(Presented.sizeInBytes()));
        const QImage& whole = Whole.Picture();
        if (std::memcmp(Presented.constBits(), whole.constBits(), static_cast<size_t>(whole.sizeInBytes())) == 0)
            return;
        if (Report.Mismatches++ == 0)
            Report.FirstMismatch = "present " + std::to_string(Presents) + ": " + FirstDifference(whole);
    }

    TRedrawReport Report;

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
    TBothFields Both{Field, Whole};
};

}  // namespace

TRedrawReport RunRedrawCheck(const TSoakOptions& options, const render::TPlayFieldPictures& pictures)
{
    TCheckingHost host(pictures);
    const TSoakReport soak = RunSoak(options, host);
    TRedrawReport report = host.Report;
    report.Ticks = soak.Ticks;
    report.Presents = host.Presents;
    report.PresentedPixels = host.PresentedPixels;
    report.Digest = soak.Digest;
    if (soak.Violations > 0) {
        report.Mismatches += soak.Violations;
        if (report.FirstMismatch.empty())
            report.FirstMismatch = "rules: " + soak.FirstViolation;
    }
    return report;
}

}  // namespace tavrix::sim
