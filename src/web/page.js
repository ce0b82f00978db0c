// The web page of Tarnivel: a translator between the browser and the core. It builds real
// HTML controls over the scene canvas from the stored layout, turns every click, key and
// timer tick into one call of the core (which runs it through the model's dispatcher and
// hands each strip it composed to paint()), mirrors the controls from the state block,
// scales the form to the viewport, shows toolkit errors in a modal dialog, and offers
// window.tarnivel for automation.
"use strict";

(function () {
  const W = 865;
  const H = 441;

  const canvas = document.getElementById("scene");
  const context = canvas.getContext("2d", { alpha: false });
  const form = document.getElementById("form");
  const stage = document.getElementById("stage");
  const dialog = document.getElementById("error");
  const dialogMessage = document.getElementById("error-message");
  const fullScreenButton = document.getElementById("fullscreen");

  let core = null;        // the WebAssembly module
  const controls = new Map();   // element name -> {kind, node, ...}
  const colors = new Map();     // colour name -> CSS colour
  const errors = [];            // toolkit errors waiting for the dialog
  let description = "";

  // How long the ticks took (handler, compose, canvas update), in ms; see tickTimes().
  const tickTimes = new Float64Array(512);
  let tickCount = 0;

  const scheduler = new TarnivelTimers((id) => {
    const started = performance.now();
    core._tarnivel_tick(id);
    afterEvent(false);
    tickTimes[tickCount++ % tickTimes.length] = performance.now() - started;
  });

  // ---- the canvas

  // A strip the core composed, RGBA in its memory, goes on the canvas at (left, top).
  function paint(pointer, left, top, width, height) {
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), left, top);
  }

  // ---- the controls

  function readState() {
    const elements = new Map();
    const timers = new Map();
    for (const line of core.UTF8ToString(core._tarnivel_state()).split("\n")) {
      if (!line) continue;
      const words = line.split(" ");
      if (words[0] === "Timer1" || words[0] === "Timer2") {
        timers.set(words[0], words[1] === "on");
      } else if (words.length >= 4) {
        elements.set(words[0], {
          left: Number(words[1]),
          top: Number(words[2]),
          shown: words[3] === "shown",
          rest: words.slice(4).join(" "),
        });
      }
    }
    return { elements, timers };
  }

  function place(node, state) {
    node.style.left = state.left + "px";
    node.style.top = state.top + "px";
    node.hidden = !state.shown;
  }

  function mirror() {
    const { elements, timers } = readState();
    let effect = "";
    for (const [name, control] of controls) {
      const state = elements.get(name);
      if (!state) continue;
      place(control.node, state);
      if (control.kind === "button") {
        const [color, bevel] = state.rest.split(" ");
        control.node.style.backgroundColor = colors.get(color) || "";
        control.node.dataset.bevel = bevel;
        control.node.setAttribute("aria-pressed", bevel === "lowered" ? "true" : "false");
        if (bevel === "lowered") effect = control.caption;
      } else if (control.kind === "label") {
        if (control.node.textContent !== state.rest) control.node.textContent = state.rest;
      } else if (control.kind === "slider") {
        const value = String(Number(state.rest));
        if (control.node.value !== value) control.node.value = value;
      }
    }
    // The level as the label on show says it.
    let level = "";
    for (const control of controls.values()) {
      if (control.kind !== "slider" || control.node.hidden) continue;
      const label = controls.get(control.label);
      if (!label) continue;
      level = label.node.textContent;
      control.node.setAttribute("aria-valuetext", level.split(":").slice(1).join(":").trim());
    }
    const running = timers.get("Timer1") || timers.get("Timer2");
    describe(["PN přechod", effect, level, running ? "animace běží" : "animace stojí"].filter(Boolean).join(", "));
  }

  function describe(text) {
    if (text === description) return;
    description = text;
    canvas.setAttribute("aria-label", text);
  }

  function build() {
    const parents = new Map([["Panel6", form]]);
    for (const line of core.UTF8ToString(core._tarnivel_layout()).split("\n")) {
      if (!line) continue;
      const [kind, name, parent, left, top, width, height, ...extra] = line.split("\t");
      if (kind === "color") {
        colors.set(name, parent);
        continue;
      }
      let node;
      const control = { kind };
      if (kind === "panel") {
        node = document.createElement("div");
        node.className = "panel";
        node.style.setProperty("--bevel", extra[0] + "px");
        parents.set(name, node);
      } else if (kind === "button") {
        node = document.createElement("button");
        node.type = "button";
        node.className = "effect";
        node.style.setProperty("--bevel", extra[0] + "px");
        node.textContent = extra[1];
        control.caption = extra[1];
        const which = Number(name.replace(/\D/g, ""));
        node.addEventListener("click", (event) => {
          // The second press of a double click is not a second click.
          if (event.detail > 1) return;
          dispatch(() => core._tarnivel_click(which));
        });
      } else if (kind === "label") {
        node = document.createElement("label");
        node.className = "caption";
        node.style.backgroundColor = colors.get(extra[0]) || "";
      } else if (kind === "slider") {
        node = document.createElement("input");
        node.type = "range";
        node.min = "0";
        node.max = "2";
        node.step = "1";
        node.value = "0";
        control.label = extra[0];
        const which = Number(name.replace(/\D/g, ""));
        node.addEventListener("input", () => dispatch(() => core._tarnivel_slide(which, Number(node.value))));
        node.addEventListener("keydown", (event) => slideKey(event, node, which));
      } else {
        continue;
      }
      node.id = name;
      node.style.width = width + "px";
      node.style.height = height + "px";
      node.style.left = left + "px";
      node.style.top = top + "px";
      control.node = node;
      controls.set(name, control);
      (parents.get(parent) || form).appendChild(node);
    }
    for (const control of controls.values()) {
      if (control.kind === "slider") {
        const label = controls.get(control.label);
        if (label) label.node.htmlFor = control.node.id;
      }
    }
    if (colors.has("clWindowText")) form.style.color = colors.get("clWindowText");
    document.documentElement.style.setProperty("--button-face", colors.get("clBtnFace") || "");
  }

  // Right and Up go up one step, Left and Down down, Page Up and Page Down one step,
  // Home and End to 0 and 2; the position reached is one change, as a drag's is.
  function slideKey(event, node, which) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const now = Number(node.value);
    const target = {
      ArrowRight: now + 1, ArrowUp: now + 1, PageUp: now + 1,
      ArrowLeft: now - 1, ArrowDown: now - 1, PageDown: now - 1,
      Home: 0, End: 2,
    }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    const position = Math.min(2, Math.max(0, target));
    if (position !== now) dispatch(() => core._tarnivel_slide(which, position));
  }

  // ---- events

  function dispatch(event) {
    event();
    afterEvent(true);
  }

  function afterEvent(byUser) {
    if (byUser || core._tarnivel_controls_changed()) mirror();
    showErrors();
  }

  function showErrors() {
    if (errors.length === 0 || dialog.open) return;
    dialogMessage.textContent = errors.shift();
    dialog.showModal();
  }

  dialog.addEventListener("close", () => {
    mirror();
    showErrors();
  });

  // ---- presentation: the largest whole-number scale that fits, centred, crisp

  function fit() {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(Math.min(viewWidth / W, viewHeight / H)));
    // Whole device pixels per scene pixel, so that every scene pixel is an even block.
    const devicePixels = Math.max(1, Math.floor(scale * ratio + 1e-6));
    const s = devicePixels / ratio;
    // Whole CSS pixels: the browser places a scaled layer on them.
    const left = Math.floor(Math.max(0, (viewWidth - W * s) / 2));
    const top = Math.floor(Math.max(0, (viewHeight - H * s) / 2));
    form.style.transform = "scale(" + s + ")";
    form.style.left = left + "px";
    form.style.top = top + "px";
    stage.style.width = Math.max(viewWidth, W * s) + "px";
    stage.style.height = Math.max(viewHeight, H * s) + "px";
    form.dataset.scale = String(s);
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", () => {
    fullScreenButton.hidden = Boolean(document.fullscreenElement);
    fit();
  });
  fullScreenButton.addEventListener("click", toggleFullScreen);
  document.addEventListener("keydown", (event) => {
    if (event.key !== "f" && event.key !== "F") return;
    if (event.altKey || event.ctrlKey || event.metaKey || dialog.open) return;
    event.preventDefault();
    toggleFullScreen();
  });

  // ---- automation

  function needCore() {
    if (!core) throw new Error("Tarnivel is not ready yet: await window.tarnivel.ready");
    return core;
  }

  function withText(text, call) {
    const m = needCore();
    const size = m.lengthBytesUTF8(text) + 1;
    const pointer = m._malloc(size);
    try {
      m.stringToUTF8(text, pointer, size);
      return call(pointer, size - 1);
    } finally {
      m._free(pointer);
    }
  }

  let ready;
  const tarnivel = {
    ready: new Promise((resolve) => { ready = resolve; }),
    // Runs a driver script on a fresh model with a virtual clock, as tarnivel-script does.
    runScript(text) {
      const status = withText(String(text), (pointer, length) => core._tarnivel_run_script(pointer, length));
      return {
        out: core.UTF8ToString(core._tarnivel_script_out(), core._tarnivel_script_out_length()),
        err: core.UTF8ToString(core._tarnivel_script_err(), core._tarnivel_script_err_length()),
        status,
      };
    },
    // The state block of the model on screen.
    state() {
      return needCore().UTF8ToString(core._tarnivel_state());
    },
    // The next `count` timer starts fail as if the browser had no timer to give.
    failNextTimerStarts(count) {
      needCore()._tarnivel_fail_next_timer_starts(count | 0);
    },
    // The bytes of the core's memory (the wasm heap with the frame and the pictures).
    memory() {
      return { wasm: needCore().HEAPU8.byteLength };
    },
    // How long each tick since the last call took (handler, compose, canvas update), ms;
    // the last 512 at most.
    tickTimes() {
      const n = Math.min(tickCount, tickTimes.length);
      tickCount = 0;
      return Array.from(tickTimes.subarray(0, n));
    },
    firstFrame: null,
  };
  window.tarnivel = tarnivel;

  function fail(message) {
    dialogMessage.textContent = message;
    if (!dialog.open) dialog.showModal();
  }

  fit();
  // The core is unpacked and compiled by the page's first script (see assemble.mjs).
  if (!tarnivelCore) {
    fail("Tento prohlížeč je příliš starý: Tarnivel potřebuje WebAssembly a DecompressionStream " +
         "(Chrome, Edge nebo Firefox z roku 2023 a novější, Safari 16.4 a novější).");
    return;
  }
  tarnivelCore.then((compiled) => (performance.mark("tarnivel-compiled"), new Promise((resolve, reject) => {
    createTarnivel({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
        return {};
      },
      timers: scheduler,
      paint,
      reportError: (message) => errors.push(message),
    }).then(resolve, reject);
  }))).then((module) => {
    performance.mark("tarnivel-instantiated");
    core = module;
    core._tarnivel_start();
    performance.mark("tarnivel-composed");
    build();
    mirror();
    performance.mark("tarnivel-first-frame");
    requestAnimationFrame(() => { tarnivel.firstFrame = performance.now(); });
    if (core._tarnivel_broken_invariant) {
      tarnivel.brokenInvariant = () => core.UTF8ToString(core._tarnivel_broken_invariant());
    }
    // At start the slider on show has the keyboard focus, as in the window.
    for (const control of controls.values()) {
      if (control.kind === "slider" && !control.node.hidden) {
        control.node.focus({ preventScroll: true });
        break;
      }
    }
    ready();
  }).catch((error) => fail("Tarnivel se nepodařilo spustit: " + error));
})();
