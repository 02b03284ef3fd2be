// The duel's command window and its lines.
#include <algorithm>
#include <cmath>
#include <string>

#include "screens/screens.h"

namespace art {
namespace {

// Stage 39's window stands with its top left at (88, 392) and puts the cursor's top left at
// (93, 384), (93, 352) and (93, 320): in the picture, a 24-point cursor from x 5 on rows whose
// middles are 20, 52 and 84 points down. Each command sits on its cursor's row, right of it.
constexpr double kCommandRowFirst = 20, kCommandRowStep = 32, kCommandTextLeft = 32;
constexpr double kCommandTextSize = 17;

void commandLines(cairo_t* cr, const std::string* lines, int count, double w) {
    const double textW = w - kCommandTextLeft - 8;
    for (int i = 0; i < count; ++i)
        centredText(cr, lines[i], kCommandTextLeft + textW / 2,
                    kCommandRowFirst + kCommandRowStep * i, kCommandTextSize, textW, rgb(0xffffff));
}

}  // namespace

void drawCommandWindow(cairo_t* cr, const std::string& l, double w, double h) {
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    flat(cr, rgb(0x101028), 3, rgb(0xffffff));
    if (has(l, "fight")) {
        const std::string lines[] = {words("art.command.fight"), words("art.command.magic"),
                                     words("art.command.items")};
        commandLines(cr, lines, 3, w);
    }
}

void drawCommandLine(cairo_t* cr, const std::string& l, double w, double h) {
    const std::string text = words(l == "attack"  ? "art.command.attack"
                                   : l == "spell" ? "art.command.spell"
                                                  : "art.command.run");
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, rgb(0x101028));
    cairo_fill(cr);
    centredText(cr, text, w / 2 + 6, h / 2, h * 0.62, w - 20, rgb(0xffffff));
}

}  // namespace art
