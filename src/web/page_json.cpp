// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_json.h"

#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/looks.h"
#include "presentation/menu.h"
#include "scene/colors.h"
#include "scene/pictures/raster.h"
#include "web/json_text.h"

namespace tarnivel {
namespace {

// Takes the colour four bits at a time from the top, so red's digits come first: 0xFF8000 gives
// 15, 15, 8, 0, 0, 0 at shifts 20 down to 0, hence "#ff8000". Leading zeros are kept, so the
// result has six digits for dark colours too.
std::string CssColor(TColor color) {
    const Rgb rgb = ColorRgb(color);
    std::string css = "#";
    for (int shift = 20; shift >= 0; shift -= 4) css += kHex[(rgb >> shift) & 15];
    return css;
}

// The switch has no default; the empty string after it is reached only by a value that is none of
// the enumerators. The words are part of the JSON the page reads, so changing one here means
// changing its reader too.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Panel: return "panel";
        case ControlKind::EffectButton: return "button";
        case ControlKind::Label: return "label";
        case ControlKind::Slider: return "slider";
    }
    return "";
}

std::string_view MenuItemName(MenuItem item) {
    switch (item) {
        case MenuItem::Command: return "command";
        case MenuItem::Separator: return "separator";
        case MenuItem::Speeds: return "speeds";
        case MenuItem::Languages: return "languages";
    }
    return "";
}

std::string_view BevelWord(Bevel bevel) {
    switch (bevel) {
        case Bevel::None: return "none";
        case Bevel::Lowered: return "lowered";
        case Bevel::Raised: return "raised";
    }
    return "";
}

// A caption font as JSON: {"family": "Times New Roman", "pixels": 11, "bold": true}.
void FontJson(JsonText& out, const CaptionFont& font) {
    out << "{\"family\":";
    // Quote writes the surrounding quotation marks itself, so the literal before it ends at the
    // colon. Fixed words such as KindName's go out raw between marks in the literals and must need
    // no escaping.
    Quote(out, font.family);
    out << ",\"pixels\":" << font.pixels << ",\"bold\":" << (font.bold ? "true" : "false") << '}';
}

// Compares addresses, not names, so it finds only the very element the list points to. Anything
// else, a parent outside the list included, gives -1.
int IndexOf(const std::vector<Control>& controls, const Element* element) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].element == element) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Writes what is needed to build the controls. The "parent" and "label" numbers are positions in
// this same array, so the order of the list is part of the answer.
std::string ControlsJson(const std::vector<Control>& controls) {
    JsonText out;
    const PixelSize form = FormSize();
    out << "{\"width\":" << form.width << ",\"height\":" << form.height << ",\"buttonFace\":\""
        << CssColor(TColor::clBtnFace) << "\",\"text\":\"" << CssColor(TColor::clWindowText) << "\",\"sceneName\":";
    Quote(out, SceneName());
    out << ",\"fonts\":{\"button\":";
    FontJson(out, CaptionFontOf(ControlKind::EffectButton));
    out << ",\"label\":";
    FontJson(out, CaptionFontOf(ControlKind::Label));
    out << "},\"controls\":[";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const Element& e = *c.element;
        out << (i ? "," : "") << "{\"id\":";
        Quote(out, e.Name());
        out << ",\"kind\":\"" << KindName(c.kind) << "\",\"parent\":" << IndexOf(controls, e.Parent())
            << ",\"left\":" << e.Left() << ",\"top\":" << e.Top() << ",\"width\":" << e.Width()
            << ",\"height\":" << e.Height();
        // The kind alone decides the unchecked casts below: a Panel or EffectButton entry must
        // point to a Panel, a Label entry to a Label.
        switch (c.kind) {
            case ControlKind::Panel: out << ",\"bevel\":" << static_cast<const Panel&>(e).BevelWidth(); break;
            case ControlKind::EffectButton:
                out << ",\"bevel\":" << static_cast<const Panel&>(e).BevelWidth()
                    << ",\"effect\":" << static_cast<int>(c.effect) << ",\"room\":" << CaptionRoom(e) << ",\"caption\":";
                Quote(out, Caption(e));
                break;
            case ControlKind::Label:
                // A label gets no caption here; its words come from LooksJson.
                out << ",\"color\":\"" << CssColor(static_cast<const Label&>(e).Color())
                    << "\",\"room\":" << CaptionRoom(e);
                break;
            case ControlKind::Slider:
                out << ",\"label\":" << IndexOf(controls, c.label) << ",\"name\":";
                Quote(out, AccessibleName(c));
                out << ",\"min\":" << ScrollBar::Min << ",\"max\":" << ScrollBar::Max;
                break;
        }
        out << '}';
    }
    out << "]}";
    return out.str();
}

// The entries carry no id: they match those of ControlsJson by position only, so both calls need
// the same list in the same order.
std::string LooksJson(const TForm1& form, Pace pace, const std::vector<Control>& controls) {
    JsonText out;
    out << "{\"description\":";
    Quote(out, SceneDescription(form, pace));
    out << ",\"controls\":[";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const Element& e = *c.element;
        // Place and visibility go out for every kind; the size does not, and stands only in
        // ControlsJson.
        out << (i ? "," : "") << "{\"left\":" << e.Left() << ",\"top\":" << e.Top()
            << ",\"shown\":" << (e.Visible() ? "true" : "false");
        switch (c.kind) {
            case ControlKind::Panel: break;
            case ControlKind::EffectButton: {
                const auto& button = static_cast<const Panel&>(e);
                out << ",\"color\":\"" << CssColor(button.Color()) << "\",\"bevel\":\"" << BevelWord(button.BevelOuter())
                    << "\",\"pressed\":" << (Pressed(button) ? "true" : "false") << ",\"caption\":";
                Quote(out, Caption(e));
                break;
            }
            case ControlKind::Label:
                out << ",\"caption\":";
                Quote(out, Caption(e));
                break;
            case ControlKind::Slider: {
                // Read once, so that the number and its words describe the same position.
                const int position = static_cast<const ScrollBar&>(e).Position();
                out << ",\"value\":" << position << ",\"valueText\":";
                Quote(out, ValueWords(e, position));
                out << ",\"name\":";
                Quote(out, AccessibleName(c));
                break;
            }
        }
        out << '}';
    }
    out << "]}";
    return out.str();
}

std::string ToolbarJson(Pace pace) {
    JsonText out;
    out << "{\"paused\":" << (pace.paused ? "true" : "false") << ",\"slowdown\":" << pace.slowdown << ",\"title\":";
    Quote(out, PaceTitle(StoredForm().caption, pace));
    out << ",\"words\":";
    Quote(out, PaceWords(pace));
    out << ",\"toolbar\":";
    Quote(out, Text(TeacherText::Toolbar));
    out << ",\"speeds\":[";
    bool first = true;
    for (const int slowdown : PacedTimerService::kSlowdowns) {
        out << (first ? "" : ",") << "{\"slowdown\":" << slowdown << ",\"caption\":";
        Quote(out, SpeedCaption(slowdown));
        out << '}';
        first = false;
    }
    out << "],\"menu\":[";
    // The flag is shared with the speeds loop, which leaves it false; without this reset the menu
    // array would open with a comma and be invalid JSON.
    first = true;
    for (const MenuEntry& entry : TeacherMenu(Platform::Web)) {
        // Skipped before the comma is written and the flag cleared, so separators leave no stray
        // commas: command, separator, speeds gives two objects with one comma between them.
        if (entry.item == MenuItem::Separator) continue;
        out << (first ? "" : ",") << "{\"item\":\"" << MenuItemName(entry.item) << '"';
        // Stays empty for the languages entry, whose "keys" is still written, as "".
        std::string keys;
        if (entry.item == MenuItem::Command) {
            out << ",\"action\":\"" << ActionName(entry.command.action) << '"';
            // Written only when true; an entry without the field is not checkable.
            if (entry.checkable) out << ",\"checkable\":true";
            keys = KeyHint(Platform::Web, entry.command);
        } else if (entry.item == MenuItem::Speeds) {
            // This entry stands for a choice of speeds, so its hint joins those of two actions:
            // "-" and "+" become "- +".
            keys = KeyHint(Platform::Web, {Action::Slower, 0}) + " " + KeyHint(Platform::Web, {Action::Faster, 0});
        }
        out << ",\"caption\":";
        Quote(out, MenuLine(Platform::Web, entry, pace));
        out << ",\"keys\":";
        Quote(out, keys);
        out << '}';
        first = false;
    }
    out << "]}";
    return out.str();
}

}  // namespace tarnivel
