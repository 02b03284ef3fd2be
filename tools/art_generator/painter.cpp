#include "painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "draw_kit.h"
#include "drawings.h"

namespace art {
namespace {

bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A label made only of arrows ("↑", "↔", "↑↑↓↓←→←→").
bool allArrows(const std::string& s) {
    static const std::string kArrows[] = {"↑", "↓", "←", "→", "↔"};
    size_t at = 0;
    while (at < s.size()) {
        bool found = false;
        for (const std::string& a : kArrows) {
            if (s.compare(at, a.size(), a) == 0) {
                at += a.size();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return !s.empty();
}

}  // namespace

const char* nameOf(Drawing d) {
    switch (d) {
#define NAME(x)      \
    case Drawing::x: \
        return #x;
        NAME(Generic)
        NAME(Hidden)
        NAME(Background)
        NAME(Wall)
        NAME(Floor)
        NAME(Hero)
        NAME(Pot) NAME(Switch) NAME(Lever) NAME(Lamp) NAME(Button) NAME(DirectionButton) NAME(Dial)
            NAME(Digit) NAME(DecimalPoint) NAME(ReelStrip) NAME(ReelSymbol) NAME(Press) NAME(Rock)
                NAME(Shadow) NAME(Monster) NAME(Claw) NAME(Cable) NAME(Weight) NAME(Trapdoor)
                    NAME(Pit) NAME(Box) NAME(Barrel) NAME(Twinkle) NAME(Flame) NAME(Gas) NAME(Rope)
                        NAME(Block) NAME(Frame) NAME(NamePlate) NAME(StageTile) NAME(LockedTile)
                            NAME(TextButton) NAME(IconButton) NAME(Item) NAME(ItemSlot) NAME(Letter)
                                NAME(Spark) NAME(Thunder) NAME(Blade) NAME(Knife) NAME(Sign)
                                    NAME(IronBall) NAME(Crack) NAME(Floorboard) NAME(Arrow)
                                        NAME(Hint) NAME(Caption) NAME(CommandWindow)
                                            NAME(CommandLine) NAME(Cursor) NAME(Exit) NAME(Treasure)
                                                NAME(Clock) NAME(Needle) NAME(Meter) NAME(Paddle)
                                                    NAME(Ball) NAME(Beam) NAME(EnergyBall)
                                                        NAME(Dirt) NAME(Tray) NAME(Sword) NAME(Bolt)
                                                            NAME(Pedestal) NAME(Picture)
                                                                NAME(FloorPlate)
#undef NAME
    }
    return "?";
}

int heroStageOf(const std::string& sheet, const std::string& label) {
    const std::string l = lower(label);
    if (l.find("hero") == std::string::npos) return -1;
    // "small hero 12": the wall of stage 40 shows every stage's hero.
    if (l.rfind("small hero ", 0) == 0) {
        const int n = std::atoi(l.c_str() + 11);
        if (n >= 1 && n <= 40) return n - 1;
    }
    if (sheet.rfind("lv", 0) == 0 && sheet.size() >= 4 &&
        std::isdigit(static_cast<unsigned char>(sheet[2])) &&
        std::isdigit(static_cast<unsigned char>(sheet[3]))) {
        const int n = (sheet[2] - '0') * 10 + (sheet[3] - '0');
        if (n >= 1 && n <= 40) return n - 1;
    }
    return 0;
}

Drawing chooseDrawing(const std::string& sheet, const std::string& label, float width,
                      float height) {
    const std::string l = lower(label);
    const auto has = [&](const char* word) { return l.find(word) != std::string::npos; };
    const auto is = [&](const char* word) { return l == word; };
    const bool screenSized = width >= 320 && height >= 100;

    if (screenSized && has("wall")) return Drawing::Wall;
    if (screenSized && (has("floor") || has("ground"))) return Drawing::Floor;
    if (width >= 320 && height >= 300) return Drawing::Background;
    if (sheet == "howto.png") return Drawing::Background;

    if (has("hero")) return Drawing::Hero;
    if (has("thunder")) return Drawing::Thunder;
    if (has("name plate")) return Drawing::NamePlate;
    if (has("command window")) return Drawing::CommandWindow;
    if (has("frame")) return Drawing::Frame;

    if (sheet == "select_obj.png" && is("locked")) return Drawing::LockedTile;
    if (sheet == "select_obj.png" && l.rfind("stage ", 0) == 0) return Drawing::StageTile;

    // Stage 25's switches each turn through five pictures, and its hint shows three of them.
    if (allDigits(l) && sheet.rfind("lv25", 0) == 0)
        return l.size() == 1 ? Drawing::Button : Drawing::Hint;
    if (l.rfind("digit ", 0) == 0 || (allDigits(l) && l.size() == 1 && sheet.rfind("lv10", 0) != 0))
        return Drawing::Digit;
    if (allDigits(l) && sheet.rfind("lv10", 0) == 0) return Drawing::ReelSymbol;
    if (allDigits(l) || l.rfind("hint", 0) == 0) return Drawing::Hint;
    if (is("point") || has("decimal point")) return Drawing::DecimalPoint;
    if (allArrows(label)) return label.size() > 3 ? Drawing::Hint : Drawing::Arrow;
    if (label == "◀" || label == "▶") return Drawing::Cursor;

    if (has("reel")) return Drawing::ReelStrip;
    if (is("line") && sheet.rfind("lv10", 0) == 0) return Drawing::Cursor;
    if (has("flame") || has("fire")) return Drawing::Flame;
    if (has("gas")) return Drawing::Gas;
    if (has("twinkle")) return Drawing::Twinkle;
    if (has("spark") || (is("spell") && width < 100 && height >= 32)) return Drawing::Spark;
    if (has("blade") || has("streak")) return Drawing::Blade;
    if (has("knife")) return Drawing::Knife;
    if (has("sword")) return Drawing::Sword;
    if (l.rfind("letter ", 0) == 0 || l.rfind("glow ", 0) == 0) return Drawing::Letter;
    if (has("shadow")) return Drawing::Shadow;

    if (has("item slot") || has("item selected")) return Drawing::ItemSlot;
    if (l.rfind("item ", 0) == 0 || l.rfind("mark of item ", 0) == 0) return Drawing::Item;
    if (is("attack") || is("spell") || is("walk away")) return Drawing::CommandLine;
    if (has("fight") && has("item")) return Drawing::CommandWindow;

    if ((is("up") || is("down") || is("left") || is("right")) && sheet.rfind("lv20", 0) != 0)
        return Drawing::DirectionButton;
    if (is("left")) return Drawing::Caption;
    if (has("next page") || has("prev page") || is("back") || is("close") || is("tweet") ||
        is("twitter") || is("facebook") || (is("line") && sheet == "ui_button.png") ||
        (is("more apps") && width < 100))
        return Drawing::IconButton;
    if (is("play") || is("ranking") || is("how to play") || is("more apps") || is("time attack") ||
        is("new app"))
        return Drawing::TextButton;
    if (has("clear time") || has("ending") || has("the end")) return Drawing::Caption;
    if (has("update")) return Drawing::Picture;

    if (has("floor plate")) return Drawing::FloorPlate;
    if (has("lever")) return Drawing::Lever;
    if (has("switch")) return Drawing::Switch;
    if (has("lamp")) return Drawing::Lamp;
    if (has("button") || is("action") || has("light on") || has("light pressed"))
        return Drawing::Button;
    if (has("meter")) return Drawing::Meter;
    if (has("dial")) return Drawing::Dial;
    if (has("press")) return Drawing::Press;
    if (has("claw")) return Drawing::Claw;
    if (has("cable")) return Drawing::Cable;
    if (has("weight")) return Drawing::Weight;
    if (has("trap door") || has("trapdoor")) return Drawing::Trapdoor;
    if (has("pit") || has("hole")) return Drawing::Pit;
    if (has("iron ball")) return Drawing::IronBall;
    if (has("energy ball")) return Drawing::EnergyBall;
    if (has("beam")) return Drawing::Beam;
    if (is("ball")) return Drawing::Ball;
    if (is("bar")) return Drawing::Paddle;
    if (has("rock") || has("boulder") || has("chip") || has("fragment")) return Drawing::Rock;
    if (has("crack") && !has("cracked")) return Drawing::Crack;
    if (has("floor")) return Drawing::Floorboard;
    if (has("monster")) return Drawing::Monster;
    if (has("pot") ||
        (sheet.rfind("lv22", 0) == 0 && (has("object") || has("cracked") || has("burst"))))
        return Drawing::Pot;
    if (has("barrel")) return Drawing::Barrel;
    if (has("treasure") || has("chest")) return Drawing::Treasure;
    if (has("box") || has("crate")) return Drawing::Box;
    if (has("rope")) return Drawing::Rope;
    if (has("block") || is("blue")) return Drawing::Block;
    if (has("tray")) return Drawing::Tray;
    if (has("sign")) return Drawing::Sign;
    if (has("exit") || has("door")) return Drawing::Exit;
    if (has("clock")) return Drawing::Clock;
    if (has("needle")) return Drawing::Needle;
    if (has("dirt")) return Drawing::Dirt;
    if (has("bolt")) return Drawing::Bolt;
    if (has("exchange")) return Drawing::Pedestal;
    return Drawing::Generic;
}

void paintRect(cairo_t* cr, const std::string& sheet, const ArtRect& rect) {
    const double w = rect.width, h = rect.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    const Drawing d = rect.opacity <= 0 ? Drawing::Hidden
                                        : chooseDrawing(sheet, rect.label, rect.width, rect.height);
    switch (d) {
        case Drawing::Hidden:
            break;
        case Drawing::Hero:
            drawHero(cr, w, h, heroStageOf(sheet, rect.label), heroLookOf(lower(rect.label)));
            break;
        case Drawing::Background:
        case Drawing::Wall:
        case Drawing::Floor:
        case Drawing::StageTile:
        case Drawing::LockedTile:
        case Drawing::TextButton:
        case Drawing::IconButton:
        case Drawing::Caption:
        case Drawing::Picture:
        case Drawing::NamePlate:
        case Drawing::Frame:
        case Drawing::ItemSlot:
        case Drawing::CommandWindow:
        case Drawing::CommandLine:
            drawScreen(cr, d, sheet, rect.label, w, h);
            break;
        default:
            drawObject(cr, d, sheet, rect.label, w, h);
            break;
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

SDL_Surface* paintSheet(const ArtSheet& sheet, float scale) {
    const int width = std::max(1, static_cast<int>(std::ceil(sheet.widthPoints() * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(sheet.heightPoints() * scale)));
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(target);
        return nullptr;
    }
    cairo_t* cr = cairo_create(target);
    for (const ArtRect& r : sheet.rects) {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, r.x, r.y);
        // A later rectangle replaces what an earlier one drew where they overlap.
        cairo_rectangle(cr, 0, 0, r.width, r.height);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        if (r.opacity > 0 && r.opacity < 1) {
            cairo_push_group(cr);
            paintRect(cr, sheet.file, r);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, r.opacity);
        } else {
            paintRect(cr, sheet.file, r);
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);

    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        const unsigned char* src = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(src + y * stride);
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < width; ++x) {
                // Cairo keeps colour premultiplied by alpha; PNG wants it straight.
                const uint32_t p = in[x];
                const uint32_t a = p >> 24;
                if (a == 0) {
                    row[x] = 0;
                    continue;
                }
                const auto straight = [a](uint32_t c) {
                    return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                };
                row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) |
                         (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
            }
        }
    }
    cairo_surface_destroy(target);
    return out;
}

void releaseCaches() {
    releaseFace();
}

}  // namespace art
