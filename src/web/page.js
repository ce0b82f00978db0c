// The web page of Tarnivel: a translator between the browser and the core. It builds real
// HTML controls over the scene canvas as the core lists them, turns every click, key and
// timer tick into one call of the core (which runs it through the model's dispatcher),
// paints the stale rectangles the core composed, mirrors the controls and the scene's
// description as the core gives them, scales the form by the core's fit, shows toolkit
// errors in a modal dialog, speaks the language chosen (languages.js) and offers
// window.tarnivel for automation. What a control is, what it says in each language,
// what a key means and which scale fits are the core's answers (its presentation
// floor); the page only maps them to HTML.
"use strict";

(function () {
  const canvas = document.getElementById("scene");
  const context = canvas.getContext("2d", { alpha: false });
  const form = document.getElementById("form");
  const stage = document.getElementById("stage");
  const dialog = document.getElementById("error");
  const dialogMessage = document.getElementById("error-message");
  const fullScreenButton = document.getElementById("fullscreen");
  const toolbar = document.getElementById("toolbar");
  const pauseButton = document.getElementById("pause");
  const stepButton = document.getElementById("step");
  const speedChoice = document.getElementById("speed");
  const paceMark = document.getElementById("pace-mark");
  const announcement = document.getElementById("announcement");
  const languageChoice = document.getElementById("language");
  const languageLabel = document.getElementById("language-label");

  // The language: ?lang= in the address, else the browser's preferred languages, else
  // Czech; the choice in the page switches at once.
  const languages = new TarnivelLanguages(tarnivelCatalogues);
  let language = languages.start(window.location.search, navigator.languages);
  const tr = (czech) => languages.text(language, czech);

  // The form's size until the core says it (the canvas is made at that size).
  let W = canvas.width;
  let H = canvas.height;

  let core = null;        // the WebAssembly module
  let frame = null;       // ImageData over the core's RGBA frame
  let framePointer = 0;
  let Action = {};        // action name -> the core's number
  const controls = [];    // in the core's order: {kind, node, ...}
  const errors = [];      // toolkit errors waiting for the dialog
  let description = "";

  // How long the ticks took (handler, compose, canvas update), in ms; see tickTimes().
  const tickTimes = new Float64Array(512);
  let tickCount = 0;

  const scheduler = new TarnivelTimers((id) => {
    const started = performance.now();
    afterEvent(core._tarnivel_tick(id), false);
    tickTimes[tickCount++ % tickTimes.length] = performance.now() - started;
  });

  // ---- the canvas

  function frameView() {
    if (!frame || frame.data.buffer !== core.HEAPU8.buffer) {
      frame = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, framePointer, W * H * 4), W, H);
    }
    return frame;
  }

  function paint(count) {
    if (count === 0) return;
    const image = frameView();
    const base = core._tarnivel_rects() >> 2;
    const rects = core.HEAP32;
    for (let i = 0; i < count; ++i) {
      const r = base + 4 * i;
      context.putImageData(image, 0, 0, rects[r], rects[r + 1], rects[r + 2], rects[r + 3]);
    }
  }

  // ---- the controls

  function fromCore(pointer) {
    return JSON.parse(core.UTF8ToString(pointer));
  }

  function mirror() {
    const looks = fromCore(core._tarnivel_looks());
    looks.controls.forEach((look, i) => {
      const control = controls[i];
      if (!control) return;
      const node = control.node;
      node.style.left = look.left + "px";
      node.style.top = look.top + "px";
      node.hidden = !look.shown;
      if (control.kind === "button") {
        node.style.backgroundColor = look.color;
        node.dataset.bevel = look.bevel;
        node.setAttribute("aria-pressed", look.pressed ? "true" : "false");
        if (node.textContent !== look.caption) node.textContent = look.caption;
      } else if (control.kind === "label") {
        if (node.textContent !== look.caption) node.textContent = look.caption;
        placeCaption(control, i, look);
      } else if (control.kind === "slider") {
        const value = String(look.value);
        if (node.value !== value) node.value = value;
        node.setAttribute("aria-valuetext", look.valueText);
        if (node.getAttribute("aria-label") !== look.name) node.setAttribute("aria-label", look.name);
      }
    });
    describe(looks.description);
  }

  // A caption too long for its panel (in another language) starts further left, where
  // the core says; measured again whenever the label shows another caption.
  function placeCaption(control, i, look) {
    if (!look.shown) return;
    if (control.measured !== look.caption) {
      control.measured = look.caption;
      control.shift = core._tarnivel_caption_left(i, control.node.offsetWidth) - look.left;
    }
    if (control.shift) control.node.style.left = look.left + control.shift + "px";
  }

  function describe(text) {
    if (text === description) return;
    description = text;
    canvas.setAttribute("aria-label", text);
  }

  function build() {
    const layout = fromCore(core._tarnivel_controls());
    W = layout.width;
    H = layout.height;
    for (const node of [form, canvas]) {
      node.style.width = W + "px";
      node.style.height = H + "px";
    }
    if (canvas.width !== W) canvas.width = W;
    if (canvas.height !== H) canvas.height = H;
    for (const c of layout.controls) {
      let node;
      const control = { kind: c.kind };
      if (c.kind === "panel") {
        node = document.createElement("div");
        node.className = "panel";
        node.style.setProperty("--bevel", c.bevel + "px");
      } else if (c.kind === "button") {
        node = document.createElement("button");
        node.type = "button";
        node.className = "effect";
        node.style.setProperty("--bevel", c.bevel + "px");
        node.textContent = c.caption;
        node.addEventListener("click", (event) => {
          // The second press of a double click is not a second click.
          if (event.detail > 1) return;
          dispatch(() => core._tarnivel_act(Action["choose-effect"], c.effect));
        });
      } else if (c.kind === "label") {
        node = document.createElement("label");
        node.className = "caption";
        node.style.backgroundColor = c.color;
      } else if (c.kind === "slider") {
        node = document.createElement("input");
        node.type = "range";
        node.min = String(c.min);
        node.max = String(c.max);
        node.step = "1";
        node.value = String(c.min);
        node.setAttribute("aria-label", c.name);
        node.addEventListener("input", () => dispatch(() => core._tarnivel_act(Action["set-level"], Number(node.value))));
      } else {
        continue;
      }
      node.id = c.id;
      node.style.width = c.width + "px";
      node.style.height = c.height + "px";
      node.style.left = c.left + "px";
      node.style.top = c.top + "px";
      control.node = node;
      controls.push(control);
      (c.parent >= 0 && controls[c.parent] ? controls[c.parent].node : form).appendChild(node);
    }
    layout.controls.forEach((c, i) => {
      if (c.kind === "slider" && controls[c.label]) controls[c.label].node.htmlFor = controls[i].node.id;
    });
    form.style.color = layout.text;
    document.documentElement.style.setProperty("--button-face", layout.buttonFace);
  }

  // A key means what the core says it means on the page; keys it gives no meaning are
  // the browser's. A slider's step goes to the core at once, so the position reached is
  // one change, as a drag's is.
  function onKey(event) {
    if (!core || dialog.open) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    const onSlider = event.target instanceof HTMLInputElement && event.target.type === "range";
    const action = withText(keyName(event), (pointer, length) => core._tarnivel_key(pointer, length, modifiers, onSlider ? 1 : 0));
    if (action === Action.none) return;
    const value = core._tarnivel_key_value();
    event.preventDefault();
    if (action === Action["toggle-pause"] && event.repeat) return;   // holding P does not flicker
    if (teacherActions.has(action)) {
      teach(action);
    } else if (action === Action["toggle-full-screen"]) {
      toggleFullScreen();
    } else if (action === Action["leave-full-screen"]) {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    } else {
      dispatch(() => core._tarnivel_act(action, value));
    }
  }

  // The key's name for the core: the character it types; on a layout without Latin
  // letters the key where P is gives P, so that the pause works on every layout.
  function keyName(event) {
    const key = event.key;
    if (event.code === "KeyP" && [...key].length === 1 && /\p{L}/u.test(key) && !/[a-z]/i.test(key)) return "p";
    return key;
  }

  // ---- the teacher's controls: pause, one step, slow motion (the core keeps the state)

  const teacherActions = new Set();

  function buildToolbar() {
    for (const name of ["toggle-pause", "step", "slower", "faster"]) teacherActions.add(Action[name]);
    for (const speed of fromCore(core._tarnivel_pace()).speeds) {
      const option = document.createElement("option");
      option.value = String(speed.slowdown);
      speedChoice.appendChild(option);
    }
    nameToolbar();
    pauseButton.addEventListener("click", () => teach(Action["toggle-pause"]));
    stepButton.addEventListener("click", () => teach(Action.step));
    speedChoice.addEventListener("change", () => {
      core._tarnivel_set_slowdown(Number(speedChoice.value));
      showPace();
    });
    pauseButton.hidden = stepButton.hidden = speedChoice.hidden = false;
  }

  // The toolbar's words in the language on show.
  function nameToolbar() {
    const words = fromCore(core._tarnivel_pace());
    toolbar.setAttribute("aria-label", words.toolbar);
    pauseButton.textContent = words.pause + " (P)";
    stepButton.textContent = words.step + " (.)";
    speedChoice.setAttribute("aria-label", words.speed);
    words.speeds.forEach((speed, i) => { speedChoice.options[i].textContent = speed.caption; });
  }

  function teach(action) {
    dispatch(() => core._tarnivel_act(action, 0));
    showPace();
  }

  // The teacher's time as the page shows it; `announce` tells a screen reader what the
  // last action changed (not after a mere change of language).
  function showPace(announce = true) {
    const pace = fromCore(core._tarnivel_pace());
    pauseButton.setAttribute("aria-pressed", pace.paused ? "true" : "false");
    speedChoice.value = String(pace.slowdown);
    paceMark.textContent = pace.words;
    document.title = pace.title;
    mirror();
    if (!announce) return;
    // The same words twice are still a change for a screen reader.
    const told = pace.announced;
    announcement.textContent = told && told === announcement.textContent ? told + "\u00a0" : told;
  }

  // ---- events

  function dispatch(event) {
    afterEvent(event(), true);
  }

  function afterEvent(count, byUser) {
    paint(count);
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

  // ---- presentation: the core's largest whole scale in device pixels, centred, crisp

  function fit() {
    if (!core) return;
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = Math.floor(viewWidth * ratio + 1e-6);
    const deviceHeight = Math.floor(viewHeight * ratio + 1e-6);
    // Below 1 the form stays at one device pixel per pixel, scrolled.
    const devicePixels = Math.max(1, core._tarnivel_fit(deviceWidth, deviceHeight, 0, 0));
    const s = devicePixels / ratio;
    const left = centred(deviceWidth, W * devicePixels, ratio);
    const top = centred(deviceHeight, H * devicePixels, ratio);
    form.style.transform = "scale(" + s + ")";
    form.style.left = left + "px";
    form.style.top = top + "px";
    stage.style.width = Math.max(viewWidth, W * s) + "px";
    stage.style.height = Math.max(viewHeight, H * s) + "px";
    form.dataset.scale = String(s);
  }

  // Where to put the form, in CSS pixels, to centre `size` device pixels in `space`: on
  // a whole CSS pixel that is also a whole device pixel, so that every scene pixel is an
  // even block (a half CSS pixel at ratio 2 is snapped by the browser to a whole one);
  // just left of the centre when the centre is no such pixel.
  function centred(space, size, ratio) {
    const centre = Math.max(0, Math.floor((space - size) / 2));
    for (let css = Math.floor(centre / ratio + 1e-9); css >= 0 && css * ratio >= centre - 4 * ratio; --css) {
      const device = css * ratio;
      if (Math.abs(device - Math.round(device)) < 1e-6) return css;
    }
    return centre / ratio;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // ---- the language

  // The page's own texts, <html lang>, and, once the core runs, every word it gives.
  function showLanguage(code) {
    language = code;
    document.documentElement.lang = code;
    fullScreenButton.textContent = tr("Celá obrazovka (F)");
    languageLabel.textContent = tr("Jazyk");
    if (languageChoice.value !== code) languageChoice.value = code;
    if (!core) {
      describe(tr("PN přechod"));
      return;
    }
    withText(code, (pointer, length) => core._tarnivel_set_language(pointer, length));
    if (teacherActions.size === 0) {
      mirror();
      return;
    }
    nameToolbar();
    showPace(false);
  }

  for (const code of languages.codes) {
    const option = document.createElement("option");
    option.value = code;
    option.lang = code;
    option.textContent = languages.name(code);
    languageChoice.appendChild(option);
  }
  languageChoice.addEventListener("change", () => showLanguage(languageChoice.value));
  showLanguage(language);

  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", () => {
    fullScreenButton.hidden = Boolean(document.fullscreenElement);
    languageLabel.hidden = languageChoice.hidden = Boolean(document.fullscreenElement);
    fit();
  });
  fullScreenButton.addEventListener("click", toggleFullScreen);
  document.addEventListener("keydown", onKey);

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

  // The core is unpacked and compiled by the page's first script (see assemble.mjs).
  if (!tarnivelCore) {
    fail(tr("Tento prohlížeč je příliš starý: Tarnivel potřebuje WebAssembly a DecompressionStream (Chrome, Edge nebo Firefox z roku 2023 a novější, Safari 16.4 a novější)."));
    return;
  }
  tarnivelCore.then((compiled) => (performance.mark("tarnivel-compiled"), new Promise((resolve, reject) => {
    createTarnivel({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
        return {};
      },
      timers: scheduler,
      reportError: (message) => errors.push(message),
    }).then(resolve, reject);
  }))).then((module) => {
    performance.mark("tarnivel-instantiated");
    core = module;
    framePointer = core._tarnivel_start();
    performance.mark("tarnivel-composed");
    const names = core.UTF8ToString(core._tarnivel_action_names()).split(" ");
    Action = Object.fromEntries(names.map((name, i) => [name, i]));
    build();
    buildToolbar();
    fit();
    context.putImageData(frameView(), 0, 0);
    showLanguage(language);
    performance.mark("tarnivel-first-frame");
    requestAnimationFrame(() => { tarnivel.firstFrame = performance.now(); });
    if (core._tarnivel_broken_invariant) {
      tarnivel.brokenInvariant = () => core.UTF8ToString(core._tarnivel_broken_invariant());
    }
    // At start the slider on show has the keyboard focus, as in the window.
    for (const control of controls) {
      if (control.kind === "slider" && !control.node.hidden) {
        control.node.focus({ preventScroll: true });
        break;
      }
    }
    ready();
  }).catch((error) => fail(tr("Tarnivel se nepodařilo spustit: {1}").replace("{1}", String(error))));
})();
