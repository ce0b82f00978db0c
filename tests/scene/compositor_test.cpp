// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Golden checks of the composed scene: what the window shows, pixel for pixel, in the
// start state and in states built for one rule at a time (transparency, drawing order,
// panels, clipping, the dash elements), and a randomised comparison with a plain
// pixel-by-pixel painter of the same rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "golden_sprites.h"
#include "scene/compositor.h"
#include "scene/pictures/picture.h"
#include "scene_fixture.h"

namespace tarnivel {
namespace {

using namespace testing_scene;

const golden::SpriteMap& MapOf(PictureId id) {
    switch (id) {
        case PictureId::Electron: return golden::kElectron;
        case PictureId::Hole: return golden::kHole;
        case PictureId::IncomingPhoton: return golden::kIncomingPhoton;
        default: return golden::kEmittedPhoton;
    }
}

// The colour a sprite paints at (x, y) of its element, or nullopt where it lets the
// scene show through (white pixels and the band beyond the sprite).
std::optional<Rgb> SpritePixel(const Image& e, int x, int y) {
    const golden::SpriteMap& map = MapOf(e.Picture());
    if (x >= map.size || y >= map.size) return std::nullopt;
    return golden::Colour(map.rows[y][x]);
}

// Every carrier at start paints exactly its map; the rest of its 17 x 17 element shows
// the equilibrium diagram beneath.
TEST(ComposedStartState, EverySpritePixelForPixel) {
    Scene scene;
    StartState(scene);
    Compositor compositor(scene);
    compositor.ComposeAll();
    const Raster& diagram = PictureRaster(PictureId::BandEquilibrium);

    int carriers = 0;
    for (auto group : {kFirstElectrons, kFirstHoles}) {
        for (std::string_view name : group) {
            const Image& e = scene.ImageNamed(name);
            ++carriers;
            for (int y = 0; y < 17; ++y) {
                for (int x = 0; x < 17; ++x) {
                    const int sx = e.Left() + x, sy = e.Top() + y;
                    const Rgb expected = SpritePixel(e, x, y).value_or(diagram.At(sx, sy - 8));
                    ASSERT_EQ(At(compositor, sx, sy), expected) << name << " pixel " << x << "," << y;
                }
            }
        }
    }
    EXPECT_EQ(carriers, 16);
}

// Away from the carriers and panels the frame is the equilibrium diagram cut to 857 x 353
// at Top 8, on the white scene.
TEST(ComposedStartState, BandDiagramCutToItsElement) {
    Scene scene;
    StartState(scene);
    for (auto group : {kFirstElectrons, kFirstHoles}) {
        for (std::string_view name : group) scene.ImageNamed(name).SetVisible(false);
    }
    scene.PanelNamed("Panel1").SetVisible(false);
    scene.PanelNamed("Panel5").SetVisible(false);
    Compositor compositor(scene);
    compositor.ComposeAll();
    const Raster& diagram = PictureRaster(PictureId::BandEquilibrium);
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            const bool inElement = x < 857 && y >= 8 && y < 8 + 353;
            ASSERT_EQ(At(compositor, x, y), inElement ? diagram.At(x, y - 8) : kWhite) << x << "," << y;
        }
    }
}

// Electron Top = the upper line's top scene row - 13, hole Top = the lower line's bottom
// scene row + 2: one white row between sprite and line in every diagram.
struct CarrierRowCase {
    std::string_view diagram;
    int upperN;       // first scene row of the upper line, N side
    int electronTop;
    int lowerP;       // last scene row of the lower line, P side
    int holeTop;
};

TEST(ComposedScene, CarriersRideOneWhiteRowFromTheirBandLines) {
    const CarrierRowCase cases[] = {
        {"Image2", 195, 182, 206, 208},  {"Image30", 192, 179, 209, 211}, {"Image31", 189, 176, 212, 214},
        {"Image11", 181, 168, 220, 222}, {"Image15", 170, 157, 229, 231},
    };
    for (const CarrierRowCase& c : cases) {
        SCOPED_TRACE(std::string(c.diagram));
        ASSERT_EQ(c.electronTop, c.upperN - 13);
        ASSERT_EQ(c.holeTop, c.lowerP + 2);
        Scene scene;
        ShowDiagram(scene, c.diagram);
        for (auto group : {kFirstElectrons, kSecondElectrons, kFirstHoles, kSecondHoles}) {
            for (std::string_view name : group) scene.ImageNamed(name).SetVisible(false);
        }
        Place(scene.ImageNamed("Image12"), 600, c.electronTop);
        Place(scene.ImageNamed("Image18"), 150, c.holeTop);
        Compositor compositor(scene);
        compositor.ComposeAll();
        for (int x = 600 + 3; x <= 600 + 8; ++x) {  // the columns of the sprite's bottom row
            EXPECT_EQ(At(compositor, x, c.electronTop + 11), kBlack) << x;
            EXPECT_EQ(At(compositor, x, c.upperN - 1), kWhite) << x;
            for (int y = c.upperN; y <= c.upperN + 2; ++y) EXPECT_EQ(At(compositor, x, y), kBlack) << x << "," << y;
            EXPECT_EQ(At(compositor, x, c.upperN + 3), kWhite) << x;
        }
        for (int x = 150 + 3; x <= 150 + 8; ++x) {  // the columns of the sprite's top row
            EXPECT_EQ(At(compositor, x, c.holeTop), kBlack) << x;
            EXPECT_EQ(At(compositor, x, c.lowerP + 1), kWhite) << x;
            for (int y = c.lowerP - 2; y <= c.lowerP; ++y) EXPECT_EQ(At(compositor, x, y), kBlack) << x << "," << y;
            EXPECT_EQ(At(compositor, x, c.lowerP - 3), kWhite) << x;
        }
    }
}

TEST(ComposedScene, StoredCarriersAtEquilibrium) {
    Scene scene;
    Compositor compositor(scene);
    compositor.ComposeAll();
    // Image12 (538, 182) covers rows 182-193 at x 538-549; row 194 is white there and the
    // upper line fills rows 195-197.
    for (int x = 538; x <= 549; ++x) {
        EXPECT_EQ(At(compositor, x, 194), kWhite) << x;
        for (int y = 195; y <= 197; ++y) EXPECT_EQ(At(compositor, x, y), kBlack) << x << "," << y;
    }
    EXPECT_EQ(At(compositor, 541, 182), kBlack);
    EXPECT_EQ(At(compositor, 541, 193), kBlack);
    // Image18 (141, 208): the lower line fills rows 204-206 at x 141-152, row 207 is
    // white, the sprite begins at row 208.
    for (int x = 141; x <= 152; ++x) {
        for (int y = 204; y <= 206; ++y) EXPECT_EQ(At(compositor, x, y), kBlack) << x << "," << y;
        EXPECT_EQ(At(compositor, x, 207), kWhite) << x;
    }
    EXPECT_EQ(At(compositor, 144, 208), kBlack);
}

// A photon over a band line: its white pixels let the line show, its near-white tints
// show as light dots on it, and the band beyond its 16 x 16 picture is not painted.
TEST(ComposedScene, WhiteSeesThroughNearWhitePaints) {
    Scene scene;
    // The P-side upper line of the equilibrium diagram is on scene rows 167-169; the
    // photon's row 1 lies on row 167.
    Place(scene.ImageNamed("Image1"), 200, 166);
    // The emitted photon's row 4 ("........a..eR...") on the lower line's row 204.
    Place(scene.ImageNamed("Image16"), 250, 200);
    Compositor compositor(scene);
    compositor.ComposeAll();
    EXPECT_EQ(At(compositor, 211, 167), 0xfefeffu);  // 'a'
    EXPECT_EQ(At(compositor, 210, 167), kBlack);     // '.'
    EXPECT_EQ(At(compositor, 212, 167), kBlack);     // '.'
    EXPECT_EQ(At(compositor, 213, 167), 0x0000ffu);  // 'B'
    EXPECT_EQ(At(compositor, 215, 167), 0xc8c8ffu);  // 'f'
    EXPECT_EQ(At(compositor, 216, 167), kBlack);     // beyond the picture, inside the element
    EXPECT_EQ(At(compositor, 258, 204), 0xfefeffu);  // 'a'
    EXPECT_EQ(At(compositor, 261, 204), 0xf8f8ffu);  // 'e'
    EXPECT_EQ(At(compositor, 262, 204), 0xff0000u);  // 'R'
    EXPECT_EQ(At(compositor, 259, 204), kBlack);     // '.'
}

// Where a photon crosses a carrier, layout order decides: Image1 passes under every
// carrier; Image10, Image3, Image4 and Image29 over every one; Image16 and Image17 over
// Image12-14 only; Image28 over those and Image18, Image19.
TEST(ComposedScene, PhotonsAndCarriersInLayoutOrder) {
    struct Case {
        std::string_view photon;
        std::vector<std::string_view> over;  // empty: under all; "*": over all
    };
    const Case cases[] = {
        {"Image1", {}},
        {"Image10", {"*"}},
        {"Image3", {"*"}},
        {"Image4", {"*"}},
        {"Image29", {"*"}},
        {"Image16", {"Image12", "Image13", "Image14"}},
        {"Image17", {"Image12", "Image13", "Image14"}},
        {"Image28", {"Image12", "Image13", "Image14", "Image18", "Image19"}},
    };
    for (const Case& c : cases) {
        for (auto group : {kFirstElectrons, kSecondElectrons, kFirstHoles, kSecondHoles}) {
            for (std::string_view carrier : group) {
                Scene scene;
                const Image& e = scene.ImageNamed(carrier);
                Image& photon = scene.ImageNamed(c.photon);
                Place(photon, e.Left(), e.Top());
                Compositor compositor(scene);
                compositor.ComposeAll();
                // Pixel (6, 6): black in both carriers, blue or red in both photons.
                const Rgb photonColour = *SpritePixel(photon, 6, 6);
                bool over = !c.over.empty() && c.over.front() == "*";
                for (auto name : c.over) over = over || name == carrier;
                EXPECT_EQ(At(compositor, e.Left() + 6, e.Top() + 6), over ? photonColour : kBlack)
                    << c.photon << " and " << carrier;
            }
        }
    }
}

// The opaque signs paint their white squares over Image12-14, Image18 and Image19 and lie
// under every other carrier.
TEST(ComposedScene, SignsBetweenTheCarriers) {
    const std::vector<std::string_view> under = {"Image12", "Image13", "Image14", "Image18", "Image19"};
    for (std::string_view sign : {"Image5", "Image6"}) {
        for (auto group : {kFirstElectrons, kSecondElectrons, kFirstHoles, kSecondHoles}) {
            for (std::string_view carrier : group) {
                Scene scene;
                Image& s = scene.ImageNamed(sign);
                s.SetVisible(true);
                Image& e = scene.ImageNamed(carrier);
                // The carrier's pixel (4, 4), orange or azure, on the sign's white (6, 6).
                Place(e, s.Left() + 2, s.Top() + 2);
                Compositor compositor(scene);
                compositor.ComposeAll();
                const bool hidden = std::find(under.begin(), under.end(), carrier) != under.end();
                EXPECT_EQ(At(compositor, s.Left() + 6, s.Top() + 6), hidden ? kWhite : *SpritePixel(e, 4, 4))
                    << sign << " and " << carrier;
            }
        }
        // The square itself, and the 10-pixel band of the element beyond it unpainted.
        Scene scene;
        Image& s = scene.ImageNamed(sign);
        s.SetVisible(true);
        Place(scene.ImageNamed("Image47"), s.Left() + 36, s.Top() + 10);
        Compositor compositor(scene);
        compositor.ComposeAll();
        const Raster& picture = PictureRaster(s.Picture());
        for (int y = 0; y < 39; ++y) {
            for (int x = 0; x < 36; ++x) {
                EXPECT_EQ(At(compositor, s.Left() + x, s.Top() + y), picture.At(x, y)) << sign << " " << x << "," << y;
            }
        }
        // Image47 comes after the signs in layout order, so all of it shows; the part of
        // it within the sign's unpainted band shows in any case.
        EXPECT_EQ(At(compositor, s.Left() + 39, s.Top() + 14), *SpritePixel(scene.ImageNamed("Image47"), 3, 4));
    }
}

// Panels lie over every picture of the scene panel: the emitted photons' parking place
// (250, 360) lies wholly under Panel1, and a photon under Panel5 leaves no trace.
TEST(ComposedScene, PanelsHideWhatPassesBeneath) {
    Scene scene;
    Compositor before(scene);
    before.ComposeAll();

    for (std::string_view photon : {"Image16", "Image17", "Image28", "Image29"}) Place(scene.ImageNamed(photon), 250, 360);
    Place(scene.ImageNamed("Image4"), 600, 300);
    Place(scene.ImageNamed("Image10"), 560, 420);  // across Panel5's lower edge
    Compositor after(scene);
    after.ComposeAll();
    for (int y = 360; y < 377; ++y) {
        for (int x = 250; x < 267; ++x) ASSERT_EQ(At(after, x, y), kSkyBlue) << x << "," << y;
    }
    for (int y = 300; y < 425; ++y) {
        for (int x = 560; x < 617; ++x) ASSERT_EQ(At(after, x, y), At(before, x, y)) << x << "," << y;
    }
    // Below Panel5 (rows 425 on) the photon shows.
    EXPECT_EQ(At(after, 560 + 1, 420 + 15), 0x0000ffu);
}

// Panel1 holds the controls: the compositor fills it with its colour and draws nothing
// of what it holds; the view's widgets go on top.
TEST(ComposedScene, ControlPanelIsFilledWithItsColour) {
    Scene scene;
    Compositor compositor(scene);
    compositor.ComposeAll();
    for (int y = 328; y < 441; ++y) {
        for (int x = 0; x < 273; ++x) ASSERT_EQ(At(compositor, x, y), kSkyBlue) << x << "," << y;
    }
    EXPECT_EQ(At(compositor, 273, 440), kWhite);
    EXPECT_EQ(At(compositor, 0, 327), kWhite);
}

// Image55 shows its columns 0-184 and, clipped by Panel5, its rows 0-168.
TEST(ComposedScene, LoadCircuitClippedByItsPanel) {
    Scene scene;
    Compositor compositor(scene);
    compositor.ComposeAll();
    const Raster& circuit = PictureRaster(PictureId::LoadCircuit);
    for (int y = 248; y < 441; ++y) {
        for (int x = 544; x < 865; ++x) {
            const bool inPanel = x < 544 + 201 && y < 248 + 177;
            const bool inElement = x >= 552 && x < 552 + 185 && y >= 256;
            const Rgb expected = inPanel && inElement ? circuit.At(x - 552, y - 256) : kWhite;
            ASSERT_EQ(At(compositor, x, y), expected) << x << "," << y;
        }
    }
    // Lowered, the bottom wire (picture rows 153-154) reaches the panel's last rows, and
    // then passes beyond them, where it is cut off.
    scene.ImageNamed("Image55").SetTop(20);  // wire on panel rows 173-174
    compositor.ComposeAll();
    EXPECT_EQ(At(compositor, 572, 248 + 173), kBlack);
    scene.ImageNamed("Image55").SetTop(30);  // wire on panel rows 183-184, past row 176
    compositor.ComposeAll();
    EXPECT_EQ(At(compositor, 572, 248 + 176), kWhite);
    for (int y = 425; y < 441; ++y) {
        for (int x = 544; x < 745; ++x) ASSERT_EQ(At(compositor, x, y), kWhite) << x << "," << y;
    }
}

// In the electroluminescence scene Panel4 replaces Panel5: Image48 shows whole and leaves
// the last 3 columns and the last row of its element unpainted. A hidden panel shows
// nothing of what it holds.
TEST(ComposedScene, BatteryCircuitOnPanel4AndHiddenPanels) {
    Scene scene;
    scene.PanelNamed("Panel5").SetVisible(false);
    scene.PanelNamed("Panel4").SetVisible(true);
    Compositor compositor(scene);
    compositor.ComposeAll();
    const Raster& circuit = PictureRaster(PictureId::BatteryCircuit);
    for (int y = 248; y < 441; ++y) {
        for (int x = 544; x < 865; ++x) {
            const bool inPicture = x >= 552 && x < 552 + 190 && y >= 256 && y < 256 + 176;
            ASSERT_EQ(At(compositor, x, y), inPicture ? circuit.At(x - 552, y - 256) : kWhite) << x << "," << y;
        }
    }
    scene.PanelNamed("Panel4").SetVisible(false);
    for (std::string_view dash : {"Image56", "Image61", "Image49", "Image54"}) scene.ImageNamed(dash).SetVisible(true);
    compositor.ComposeAll();
    for (int y = 248; y < 441; ++y) {
        for (int x = 544; x < 865; ++x) ASSERT_EQ(At(compositor, x, y), kWhite) << x << "," << y;
    }
}

// A dash element shows the first 57, 41, 105 or 110 pixels of its strip, 4 deep: red
// where (x - Left) mod 16 < 8 (rows for the vertical ones), the scene beneath elsewhere;
// moved by a few phases, the dashes move with it.
TEST(ComposedScene, DashElementsShowTheirPartOfTheStrip) {
    struct Case {
        std::string_view name, panel;
        int width, height;
    };
    const Case cases[] = {
        {"Image56", "Panel5", 57, 4}, {"Image57", "Panel5", 57, 4},  {"Image59", "Panel5", 41, 4},
        {"Image60", "Panel5", 41, 4}, {"Image61", "Panel5", 4, 105}, {"Image58", "Panel5", 4, 110},
        {"Image49", "Panel4", 57, 4}, {"Image50", "Panel4", 57, 4},  {"Image51", "Panel4", 57, 4},
        {"Image52", "Panel4", 57, 4}, {"Image53", "Panel4", 4, 105}, {"Image54", "Panel4", 4, 110},
    };
    for (const Case& c : cases) {
        for (int shift : {0, 2, 6, 14}) {
            SCOPED_TRACE(std::string(c.name) + " moved by " + std::to_string(shift));
            Scene scene;
            scene.PanelNamed("Panel5").SetVisible(c.panel == "Panel5");
            scene.PanelNamed("Panel4").SetVisible(c.panel == "Panel4");
            Image& dash = scene.ImageNamed(c.name);
            ASSERT_EQ(dash.Width(), c.width);
            ASSERT_EQ(dash.Height(), c.height);
            const bool horizontal = c.width > c.height;
            if (horizontal) {
                dash.SetLeft(dash.Left() + shift);
            } else {
                dash.SetTop(dash.Top() + shift);
            }
            Compositor beneath(scene);
            beneath.ComposeAll();
            dash.SetVisible(true);
            Compositor compositor(scene);
            compositor.ComposeAll();
            const Rect place = Scene::InScene(dash, dash.Bounds());
            int red = 0;
            for (int y = place.top - 2; y < place.Bottom() + 2; ++y) {
                for (int x = place.left - 2; x < place.Right() + 2; ++x) {
                    const int along = horizontal ? x - place.left : y - place.top;
                    const bool dashed = place.Contains(x, y) && along % 16 < 8;
                    red += dashed;
                    ASSERT_EQ(At(compositor, x, y), dashed ? kRed : At(beneath, x, y)) << x << "," << y;
                }
            }
            const int length = horizontal ? c.width : c.height;
            EXPECT_EQ(red, 4 * (length / 16 * 8 + std::min(length % 16, 8)));
        }
    }
}

// Compose(area) writes nothing outside the area, and inside it gives what a full
// composition gives.
TEST(Compositor, ComposeTouchesOnlyTheArea) {
    Scene scene;
    Compositor compositor(scene);
    compositor.ComposeAll();
    const Raster before = compositor.Frame();

    Place(scene.ImageNamed("Image12"), 300, 150);
    Place(scene.ImageNamed("Image3"), 540, 250);
    scene.PanelNamed("Panel1").SetVisible(false);
    Compositor full(scene);
    full.ComposeAll();

    const Rect area{290, 140, 260, 250};
    compositor.Compose(area);
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            const Rgb expected = area.Contains(x, y) ? full.Frame().At(x, y) : before.At(x, y);
            ASSERT_EQ(At(compositor, x, y), expected) << x << "," << y;
        }
    }
    // Areas reaching outside the frame are cut to it.
    compositor.Compose({-50, -50, 2000, 2000});
    EXPECT_EQ(compositor.Frame().pixels, full.Frame().pixels);

    // Areas wholly outside the frame, and empty ones, write nothing, though the scene has
    // changed where they lie.
    Place(scene.ImageNamed("Image12"), 0, 0);
    Place(scene.ImageNamed("Image3"), 858, 20);
    const Raster unchanged = compositor.Frame();
    compositor.Compose({865, 0, 10, 10});
    compositor.Compose({-10, 0, 10, 10});
    compositor.Compose({0, 0, 0, 10});
    compositor.Compose({858, 20, 10, 0});
    EXPECT_EQ(compositor.Frame().pixels, unchanged.pixels);
    compositor.Compose({0, 0, 20, 20});
    compositor.Compose({850, 15, 15, 20});
    EXPECT_NE(compositor.Frame().pixels, unchanged.pixels);
}

// ---------------------------------------------------------------------------------------
// A plain painter of the same rules, pixel by pixel, to compare the fast one with.

void PaintPlain(const Scene& scene, const Element& panel, Rect clip, Raster& out) {
    if (!panel.Visible()) return;
    clip = clip.Intersected(Scene::InScene(panel, panel.Bounds()));
    const Rgb fill = ColorRgb(static_cast<const Panel&>(panel).Color());
    for (int y = clip.top; y < clip.Bottom(); ++y) {
        for (int x = clip.left; x < clip.Right(); ++x) out.Set(x, y, fill);
    }
    for (const Element* e : scene.Elements()) {
        if (e->Parent() == &panel && (e->Kind() == ElementKind::Label || e->Kind() == ElementKind::Slider)) return;
    }
    for (const Element* e : scene.Elements()) {
        if (e->Parent() != &panel || e->Kind() != ElementKind::Picture || !e->Visible()) continue;
        const auto& image = static_cast<const Image&>(*e);
        const Raster& picture = PictureRaster(image.Picture());
        const Rect place = Scene::InScene(image, image.Bounds());
        for (int py = 0; py < picture.height; ++py) {
            for (int px = 0; px < picture.width; ++px) {
                const int x = place.left + px, y = place.top + py;
                if (!place.Contains(x, y) || !clip.Contains(x, y)) continue;
                const Rgb c = picture.At(px, py);
                if (image.Transparent() && c == picture.SeeThrough()) continue;
                out.Set(x, y, c);
            }
        }
    }
    for (const Element* e : scene.Elements()) {
        if (e->Parent() == &panel && e->Kind() == ElementKind::Panel) PaintPlain(scene, *e, clip, out);
    }
}

Raster Plain(const Scene& scene) {
    Raster out(kSceneWidth, kSceneHeight, 0x123456);
    PaintPlain(scene, *scene.Elements().front(), {0, 0, kSceneWidth, kSceneHeight}, out);
    return out;
}

// What a compositor for a web canvas composes into the caller's pixels is the frame's
// area as the canvas's bytes R, G, B, 255; the parts of the area outside the scene are
// left as they were.
void ExpectCanvasArea(Compositor& canvas, Rect area, const Raster& frame) {
    constexpr Rgb kUntouched = 0x12345678;
    std::vector<Rgb> pixels(static_cast<std::size_t>(area.width) * area.height, kUntouched);
    canvas.ComposeInto(area, pixels.data(), area.width);
    for (int y = area.top; y < area.Bottom(); ++y) {
        for (int x = area.left; x < area.Right(); ++x) {
            const Rgb got = pixels[static_cast<std::size_t>(y - area.top) * area.width + (x - area.left)];
            if (x < 0 || y < 0 || x >= kSceneWidth || y >= kSceneHeight) {
                ASSERT_EQ(got, kUntouched) << x << "," << y;
                continue;
            }
            const Rgb p = frame.pixels[static_cast<std::size_t>(y) * kSceneWidth + x];
            const unsigned char bytes[4] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                            static_cast<unsigned char>(p), 0xff};
            ASSERT_EQ(std::memcmp(&got, bytes, 4), 0) << x << "," << y;
        }
    }
}

// Pictures anywhere (also across panel and frame edges), shown or hidden, panels shown or
// hidden: the fast compositor gives the plain painter's frame, for whole frames and for
// parts recomposed after a change; one for a web canvas gives the same pixels as the
// canvas's bytes, for the whole scene in strips of rows (as the page composes it) and
// for any area.
TEST(Compositor, AgreesWithAPlainPainterOnRandomScenes) {
    std::mt19937 random(20240607);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Scene scene;
    Compositor compositor(scene);
    Compositor canvas(scene, Compositor::Output::CanvasBytes);
    EXPECT_TRUE(canvas.Frame().pixels.empty());
    EXPECT_THROW(canvas.ComposeAll(), std::logic_error);
    compositor.ComposeAll();
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ShowDiagram(scene, kDiagrams[between(0, 4)]);
        for (Element* e : scene.Elements()) {
            if (e->Kind() == ElementKind::Picture && e->Width() < 300 && between(0, 2) == 0) {
                const bool inPanel = e->Parent() != scene.Elements().front();
                Place(*e, inPanel ? between(-20, 210) : between(-20, 880), inPanel ? between(-20, 190) : between(-20, 450),
                      between(0, 3) != 0);
            }
        }
        for (std::string_view panel : {"Panel1", "Panel4", "Panel5"}) {
            if (between(0, 3) == 0) scene.PanelNamed(panel).SetVisible(between(0, 1) == 1);
        }
        const Raster expected = Plain(scene);
        if (round % 2 == 0) {
            compositor.ComposeAll();
            ASSERT_EQ(compositor.Frame().pixels, expected.pixels);
            const int rows = between(1, 40);
            for (int top = 0; top < kSceneHeight; top += rows) {
                ExpectCanvasArea(canvas, {0, top, kSceneWidth, std::min(rows, kSceneHeight - top)}, expected);
            }
        } else {
            // Only part of the frame recomposed: the rest keeps the earlier state.
            const Raster earlier = compositor.Frame();
            const Rect area{between(-10, 860), between(-10, 430), between(0, 400), between(0, 300)};
            compositor.Compose(area);
            for (int y = 0; y < kSceneHeight; ++y) {
                for (int x = 0; x < kSceneWidth; ++x) {
                    ASSERT_EQ(At(compositor, x, y), area.Contains(x, y) ? expected.At(x, y) : earlier.At(x, y))
                        << x << "," << y;
                }
            }
            ExpectCanvasArea(canvas, area, expected);
            compositor.ComposeAll();
        }
    }
}

}  // namespace
}  // namespace tarnivel
