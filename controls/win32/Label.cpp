// SPDX-License-Identifier: MIT
#include "controls/Label.h"

#include "controls/Form.h"
#include "controls/Win.h"
#include "controls/core/LabelLayout.h"

namespace {
// Lays out a label's line in the font selected into dc: see LabelLayout.h.
template <class Draw> int LayOutLine(HDC dc, std::wstring_view text, Draw draw)
{
    return LabelLayout::LayOutLine(
        text,
        [dc](std::wstring_view run) {
            SIZE size{};
            GetTextExtentPoint32W(dc, run.data(), int(run.size()), &size);
            return int(size.cx);
        },
        [dc] {
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            return int(metrics.tmAveCharWidth);
        },
        draw);
}

// A device context to measure in: the screen's, with the font selected.
class TMeasure
{
public:
    explicit TMeasure(HFONT font) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, font))
    {}
    ~TMeasure()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    TMeasure(const TMeasure &) = delete;
    TMeasure &operator=(const TMeasure &) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};
} // namespace

TLabel::TLabel(TForm &owner) : TControl(owner, false) {}

void TLabel::ShowCaption(const Text &)
{
    Invalidate();
    AdjustBounds();
    Invalidate();
}

TLabel::TExtent TLabel::TextExtent(std::string_view text) const
{
    const TMeasure measure(Font());
    const std::wstring line = ToWide(LabelLayout::MeasuredText(text));
    const int width = LayOutLine(measure.Dc(), line, [](int, std::wstring_view) {});
    TEXTMETRICW metrics{};
    GetTextMetricsW(measure.Dc(), &metrics);
    return {width, int(metrics.tmHeight)};
}

void TLabel::AdjustBounds()
{
    if (Owner().Loading())
        return;
    const TExtent extent = TextExtent(Caption());
    SetBounds(Left(), Top(), extent.width, extent.height);
}

void TLabel::Paint(HDC dc, int x, int y) const
{
    // No fill: where a large font's lines are taller than the rows they
    // stand in, two labels share a row of pixels, and a fill would erase the
    // line above's descenders.
    const HGDIOBJ old = SelectObject(dc, Font());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, ColourRef(Enabled() ? Colours::FontColor : Colours::GrayText));
    const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const std::wstring line = ToWide(Caption());
    LayOutLine(dc, line, [&](int at, std::wstring_view run) {
        ExtTextOutW(dc, x + at, y, 0, nullptr, run.data(), UINT(run.size()), nullptr);
    });
    SetTextAlign(dc, oldAlign);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, old);
}
