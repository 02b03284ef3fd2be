// howto.png: the rules in a few lines with small pictures, and the desktop's keys.
#include <cmath>
#include <string>

#include "drawings.h"

namespace art {
namespace {

const Rgb kInk = rgb(0x3a3040);
const Rgb kAccent = rgb(0xe8574f);

void finger(cairo_t* cr, double x, double y, double s) {
    roundRect(cr, x - s * 0.13, y - s * 0.05, s * 0.26, s * 0.55, s * 0.13);
    flat(cr, rgb(0xffd8b0), s * 0.04, rgb(0x8a5a3a));
    roundRect(cr, x - s * 0.08, y, s * 0.16, s * 0.12, s * 0.05);
    setColour(cr, rgb(0xfff0e0));
    cairo_fill(cr);
}

// Turns the context about (x, y) and draws around the origin, so case and screen tilt together.
// angle is in radians, clockwise as seen since y points down; 0.45 is about 26 degrees.
void phone(cairo_t* cr, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundRect(cr, -s * 0.18, -s * 0.32, s * 0.36, s * 0.64, s * 0.06);
    flat(cr, rgb(0x3a3f48), s * 0.03, rgb(0x1a1a1a));
    roundRect(cr, -s * 0.14, -s * 0.26, s * 0.28, s * 0.5, s * 0.03);
    setColour(cr, rgb(0x9fe0ff));
    cairo_fill(cr);
    cairo_restore(cr);
}

void ripple(cairo_t* cr, double x, double y, double s) {
    for (int i = 1; i <= 2; ++i) circle(cr, x, y, s * 0.12 * i);
    setColour(cr, kAccent);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
}

// The picture of each rule in an s × s square whose centre is (x, y).
void picture(cairo_t* cr, int which, double x, double y, double s) {
    // The index follows the order of rules in drawRules, where 6 takes the default. The cases set
    // colour, line width and cap without saving them, so a later shape must set what it needs.
    switch (which) {
        case 0:  // tap
            ripple(cr, x, y - s * 0.15, s);
            finger(cr, x, y - s * 0.15, s);
            break;
        case 1: {  // drag
            cairo_move_to(cr, x - s * 0.38, y + s * 0.25);
            cairo_curve_to(cr, x - s * 0.2, y - s * 0.3, x + s * 0.1, y - s * 0.3, x + s * 0.2,
                           y - s * 0.2);
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.05);
            const double dashes[] = {s * 0.08, s * 0.05};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_stroke(cr);
            // The dash belongs to the context, so it is cleared here, or the finger's outline
            // would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
            finger(cr, x + s * 0.22, y - s * 0.2, s);
            break;
        }
        case 2:  // tilt
            phone(cr, x, y, s, 0.45);
            // The arc runs clockwise over the upper left, the way the phone leans, and the
            // arrowhead carries it on to the right.
            cairo_arc(cr, x, y, s * 0.42, -2.6, -1.9);
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.05);
            cairo_stroke(cr);
            arrow(cr, x + s * 0.06, y - s * 0.42, s * 0.18, s * 0.18, 1, 0.2);
            cairo_fill(cr);
            break;
        case 3:  // shake
            phone(cr, x, y, s, -0.15);
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 2; ++i) {
                    const double ox = x + side * s * (0.3 + 0.1 * i);
                    cairo_move_to(cr, ox, y - s * 0.15);
                    cairo_line_to(cr, ox, y + s * 0.15);
                }
            }
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.045);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case 4:  // pinch
            // side flips x and y together, giving one fingertip at the upper left and one at the
            // lower right. The arrows point outwards along the diagonal, 0.707 being a unit
            // vector's share on each axis.
            for (int side = -1; side <= 1; side += 2) {
                circle(cr, x + side * s * 0.12, y + side * s * 0.12, s * 0.09);
                flat(cr, rgb(0xffd8b0), s * 0.03, rgb(0x8a5a3a));
                arrow(cr, x + side * s * 0.32, y + side * s * 0.32, s * 0.22, s * 0.18,
                      side * 0.707, side * 0.707);
                setColour(cr, kAccent);
                cairo_fill(cr);
            }
            break;
        case 5:  // several fingers
            for (int i = -1; i <= 1; ++i) {
                roundRect(cr, x + i * s * 0.28 - s * 0.11, y + s * 0.12, s * 0.22, s * 0.14,
                          s * 0.04);
                flat(cr, rgb(0xe8574f), s * 0.03);
                // At 0.8s the finger ends 0.18s below y, past the button's top edge at 0.12s, so
                // it seems to press it.
                finger(cr, x + i * s * 0.28, y - s * 0.22, s * 0.8);
            }
            break;
        default:  // items from the bar
            for (int i = 0; i < 3; ++i) {
                roundRect(cr, x - s * 0.42 + i * s * 0.29, y + s * 0.1, s * 0.25, s * 0.25,
                          s * 0.05);
                flat(cr, i == 1 ? rgb(0xfff2a0) : rgb(0xffffff), s * 0.03,
                     i == 1 ? rgb(0xf4c542) : rgb(0x9a9aaa));
            }
            starPath(cr, x - s * 0.005, y + s * 0.225, s * 0.1, s * 0.045, 5);
            setColour(cr, rgb(0xf39c32));
            cairo_fill(cr);
            arrow(cr, x, y - s * 0.2, s * 0.3, s * 0.22, 0, -1);
            setColour(cr, kAccent);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

// Lays the page out in fixed points for a width of 320; w and h affect just the backdrop, the key
// panel's width and the last line.
void drawRules(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.9, 0.75);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    roundRect(cr, 60, 10, 200, 36, 18);
    flat(cr, kAccent, 2, rgb(0xffffff));
    centredText(cr, "あそびかた", 160, 28, 20, 180, rgb(0xffffff));
    centredText(cr, "勇者をたおす方法を見つけよう！", 160, 60, 14, 296, kInk);

    struct Rule {
        const char* line1;
        const char* line2;
    };
    // The order must match the cases of picture, and the loop below counts seven; an eighth rule
    // would need the cell now used for the winning message.
    const Rule rules[] = {
        {"タップ", "さわってみる"},         {"ドラッグ", "なぞる・うごかす"},
        {"かたむける", "端末を傾ける"},     {"ふる", "端末をふる"},
        {"ピンチ", "つまむ・ひろげる"},     {"何本もの指", "同時におさえる"},
        {"アイテム", "バーから選んで使う"},
    };
    const double cellW = 148, cellH = 56, left = 8, top = 76;
    for (int i = 0; i < 7; ++i) {
        // Columns step by 156 and rows by 62: i = 5 lands at x = 164, y = 200. Two cells with
        // three gaps of 8 fill the 320 points.
        const double x = left + (i % 2) * (cellW + 8), y = top + (i / 2) * (cellH + 6);
        roundRect(cr, x, y, cellW, cellH, 10);
        flat(cr, rgb(0xffffff), 1.5, rgb(0xe0c090));
        // The 44-point square covers x + 6 to x + 50, where the text's 92 points begin.
        picture(cr, i, x + 28, y + cellH / 2, 44);
        centredText(cr, rules[i].line1, x + 96, y + 19, 13, 92, kAccent);
        centredText(cr, rules[i].line2, x + 96, y + 39, 10, 92, kInk);
    }
    // The eighth cell: what wins.
    {
        // The place i = 7 would take, (164, 262).
        const double x = left + cellW + 8, y = top + 3 * (cellH + 6);
        roundRect(cr, x, y, cellW, cellH, 10);
        flat(cr, rgb(0xfff2a0), 1.5, rgb(0xf4c542));
        centredText(cr, "勇者をたおせば", x + cellW / 2, y + 19, 13, cellW - 12, kInk);
        centredText(cr, "クリア！", x + cellW / 2, y + 39, 15, cellW - 12, kAccent);
    }

    // The desktop's keys.
    const double keysTop = top + 4 * (cellH + 6) + 2;
    // keysTop comes to 326, so the panel ends at 456 and leaves the last line, centred at h - 12,
    // clear on a 480-point page.
    roundRect(cr, 8, keysTop, w - 16, 130, 10);
    flat(cr, rgb(0x2a3550), 1.5, rgb(0xffffff));
    centredText(cr, "パソコンでは", 160, keysTop + 13, 12, 200, rgb(0xffe27a));
    const char* keys[][2] = {
        {"マウス", "指でさわる"},
        {"Shift＋クリック", "指をもう1本"},
        {"Ctrl＋ドラッグ", "ピンチ"},
        {"矢印キー", "かたむける"},
        {"U / F", "さかさま / 水平"},
        {"S", "ふる"},
        {"Esc", "もどる"},
        {"F12", "画面をほぞん"},
    };
    // The last row's keys run from keysTop + 103 to keysTop + 122, inside the panel's 130 points.
    for (int i = 0; i < 8; ++i) {
        const double x = 16 + (i % 2) * 148, y = keysTop + 28 + (i / 2) * 25;
        roundRect(cr, x, y, 70, 19, 5);
        flat(cr, rgb(0xf6f3e8), 1, rgb(0x9a9aaa));
        centredText(cr, keys[i][0], x + 35, y + 9.5, 10, 64, kInk);
        centredText(cr, keys[i][1], x + 110, y + 9.5, 10, 74, rgb(0xffffff));
    }
    centredText(cr, "画面をタップしてはじめる", 160, h - 12, 12, 280, kInk);
}

}  // namespace art
