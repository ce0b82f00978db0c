/*
 * Plays a random session on the form: each step draws one event, applies it through the form or
 * the virtual clock, and returns a line of text naming it. BrokenInvariant judges the state
 * reached, first the scene, timers and sliders, then through BrokenPlace the position of the
 * elements. Step does not run that check itself, so a caller has to ask for it between steps. Both
 * checkers return an empty string when nothing is broken.
 */
#include "support/random_session.h"

namespace tarnivel {
namespace {

bool Between(int value, int low, int high) { return value >= low && value <= high; }

// A dash element stands 2 px per phase from its stored place, in its direction of flow.
bool OnDashPath(int value, int stored, int direction) {
    // Multiplying by the direction makes travel along the flow positive on either heading. With
    // stored 128 and direction -1, a value of 114 gives 14 and passes, while 130 gives -2 and
    // fails. The limit 14 is 2 px times the highest Phase, 7.
    const int offset = (value - stored) * direction;
    return offset >= 0 && offset <= 14 && offset % 2 == 0;
}

std::string Placed(const Element& e) {
    return e.Name() + " at " + std::to_string(e.Left()) + ", " + std::to_string(e.Top());
}

std::string BrokenPlace(const TForm1& f) {
    for (int i = 1; i <= 16; ++i) {
        const Image& e = *f.Carrier[i];
        if (!Between(e.Left(), 425, 758) || !Between(e.Top(), 157, 226)) return "electron " + Placed(e);
    }
    for (int i = 17; i <= 32; ++i) {
        const Image& h = *f.Carrier[i];
        // Electrons and holes share the border at Left 425, which both ranges include. Holes must
        // also keep an odd Left.
        if (!Between(h.Left(), 101, 425) || h.Left() % 2 == 0 || !Between(h.Top(), 208, 231)) {
            return "hole " + Placed(h);
        }
    }
    // Incoming photons fly on one diagonal; emitted photons on the line from the junction
    // or from where they were parked or stored.
    for (const Image* photon : {&f.Image1, &f.Image3, &f.Image4, &f.Image10}) {
        // A constant sum means each pixel to the right is a pixel up: Left 268 goes with Top 372,
        // and Left 448 with Top 192.
        if (photon->Left() + photon->Top() != 640 || !Between(photon->Left(), 268, 448)) {
            return "incoming photon " + Placed(*photon);
        }
    }
    for (const Image* photon : {&f.Image16, &f.Image17, &f.Image28, &f.Image29}) {
        const int line = photon->Left() + photon->Top();
        // Three parallel lines are allowed, one per sum. Left has an upper limit only, so a photon
        // may travel left without bound.
        if ((line != 638 && line != 632 && line != 610) || photon->Left() > 417) {
            return "emitted photon " + Placed(*photon);
        }
    }
    struct Dash {
        const Image* image;
        bool horizontal;
        int stored;
        int direction;
    };
    // Each row gives the axis the dash moves on, its start on that axis and the sign of its flow.
    // These starts must agree with the stored layout.
    const Dash dashes[] = {
        {&f.Image56, true, 128, -1}, {&f.Image57, true, 35, -1},  {&f.Image59, true, 132, 1},
        {&f.Image60, true, 22, 1},   {&f.Image58, false, 42, 1},  {&f.Image61, false, 56, -1},
        {&f.Image49, true, 21, 1},   {&f.Image50, true, 114, 1},  {&f.Image51, true, 39, -1},
        {&f.Image52, true, 128, -1}, {&f.Image53, false, 56, -1}, {&f.Image54, false, 42, 1},
    };
    for (const Dash& d : dashes) {
        const int moving = d.horizontal ? d.image->Left() : d.image->Top();
        if (!OnDashPath(moving, d.stored, d.direction)) return "dash " + Placed(*d.image);
    }
    // Everything else never moves.
    for (const LayoutRow& row : StoredLayout()) {
        // Every stored row must name an element of the scene, because the result is dereferenced
        // unchecked.
        const Element& e = *f.scene.Find(row.name);
        if (e.Kind() != ElementKind::Picture) {
            if (e.Left() != row.left || e.Top() != row.top) return "control " + Placed(e);
            continue;
        }
        const PictureId p = row.picture;
        // Pictures of these six kinds may leave their stored place, so they are exempt here.
        const bool moves = p == PictureId::Electron || p == PictureId::Hole || p == PictureId::IncomingPhoton ||
                           p == PictureId::EmittedPhoton || p == PictureId::DashStripHorizontal ||
                           p == PictureId::DashStripVertical;
        if (!moves && (e.Left() != row.left || e.Top() != row.top)) return "picture " + Placed(e);
    }
    return {};
}

}  // namespace

std::string BrokenInvariant(const TForm1& f) {
    int diagrams = 0;
    for (const Image* d : {&f.Image2, &f.Image11, &f.Image15, &f.Image30, &f.Image31}) diagrams += d->Visible();
    if (diagrams != 1) return std::to_string(diagrams) + " band diagrams shown";

    const bool photovoltaic = f.PhotovoltaicOnShow();
    if (f.Panel4.Visible() == photovoltaic) return "both or neither circuit shown";
    if (f.Timer1.Enabled() && f.Timer2.Enabled()) return "both timers run";
    if (photovoltaic && f.Timer1.Enabled()) return "Timer1 runs in the photovoltaic scene";
    if (!photovoltaic && f.Timer2.Enabled()) return "Timer2 runs in the electroluminescence scene";
    const ScrollBar& other = photovoltaic ? f.ScrollBar2 : f.ScrollBar1;
    const ScrollBar& own = photovoltaic ? f.ScrollBar1 : f.ScrollBar2;
    if (other.Visible() || other.Position() != 0) return other.Name() + " is not hidden at 0";
    if (!own.Visible()) return own.Name() + " is hidden";
    if (f.Timer1.Enabled() && f.ScrollBar2.Position() == 0) return "Timer1 runs at 0 V";
    // The user's moves reach a level above 0 only through 1, which starts the animation.
    if (own.Position() > 0 && !(photovoltaic ? f.Timer2 : f.Timer1).Enabled()) {
        return own.Name() + " at " + std::to_string(own.Position()) + " and the animation stopped";
    }
    if (f.Phase < 0 || f.Phase > 7) return "Phase " + std::to_string(f.Phase);
    return BrokenPlace(f);
}

RandomSession::RandomSession(std::uint64_t seed) : random_(seed), form_(clock_) { form_.FormCreate(); }

std::string RandomSession::Step() {
    ++events_;
    // The remainder gives 0 to n - 1, so n must not be 0.
    const auto pick = [&](std::uint64_t n) { return static_cast<int>(random_() % n); };
    // Of eight equal draws, each panel click gets one, sliding two, waiting one and ticking the
    // remaining three.
    switch (pick(8)) {
        case 0: form_.Panel2.Click(); return "click Panel2";
        case 1: form_.Panel3.Click(); return "click Panel3";
        case 2:
        case 3: {
            // Only the visible slider is moved, as a user could. The target, 0 to 2, ignores the
            // current position, so it may repeat it.
            ScrollBar& slider = form_.ScrollBar1.Visible() ? form_.ScrollBar1 : form_.ScrollBar2;
            const int position = pick(3);
            form_.MoveLevel(slider, position);
            return "slide " + slider.Name() + ' ' + std::to_string(position);
        }
        case 4: {
            const int ms = pick(400);
            clock_.Advance(ms);
            return "wait " + std::to_string(ms);
        }
        default: {
            Timer* running = form_.RunningTimer();
            // The step still counts as an event, though nothing on the form changes.
            if (running == nullptr) return "# no timer runs";
            // One draw in four allows a long run of 1 to 400 ticks; the others give 1 to 20.
            const int count = 1 + pick(pick(4) == 0 ? 400 : 20);
            for (int i = 0; i < count; ++i) clock_.TickNext(*running);
            return "tick " + std::to_string(count);
        }
    }
}

}  // namespace tarnivel
