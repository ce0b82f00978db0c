// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core's session asks of the browser (presentation/session.h's SessionPlatform,
// through page.cpp): handed to the core as Module.page, each method one call of the
// session. The session decides what a command does and in what order; this only does it
// the browser's way: mirror the controls, the title, the toolbar's pace and the mark,
// the switches, the words, a screen reader's announcement, full screen, the picture, the
// link, the dialogs and the page's storage.
"use strict";

class TarnivelPlatform {
  // `page`: {answers, controls, overlays, stage, errors, about, paceMark, toolbar() (built
  // with the first frame), mirror(), language() (the code on show), scene (the canvas),
  // and the nodes announcement and shareNote}.
  constructor(page) {
    this.page = page;
    this.noteTimer = 0;
  }

  // The model changed; with `all`, every control is mirrored (else only what moves).
  showChanges(all) {
    const page = this.page;
    if (all) page.mirror(); else if (page.overlays.labels) page.overlays.update();
    page.errors.showWaiting();
  }

  focusShownSlider() {
    this.page.controls.focusShownSlider();
  }

  setTitle(title) {
    document.title = title;
  }

  // The pause pressed, the speed chosen, the mark's words, and the scene's description,
  // which says the pace too.
  showPace(paused, slowdown, mark) {
    const page = this.page;
    page.toolbar().showPace({ paused: Boolean(paused), slowdown });
    page.paceMark.show(mark, page.stage.place);
    page.mirror();
  }

  showSwitches(labels, explanation) {
    const page = this.page;
    if (page.overlays.show(Boolean(labels), Boolean(explanation))) page.stage.fit();
    page.toolbar().showSwitches(page.overlays);
  }

  // Every word the core gives, in the language it now speaks.
  showLanguage() {
    this.page.toolbar().name(this.page.answers.toolbar());
    this.page.mirror();
  }

  // The same words twice are still a change for a screen reader.
  announce(words) {
    const node = this.page.announcement;
    node.textContent = words && words === node.textContent ? words + "\u00a0" : words;
  }

  fullScreen() {
    return Boolean(document.fullscreenElement);
  }

  setFullScreen(on) {
    if (!on) {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  savePicture(name) {
    const { scene, controls, overlays } = this.page;
    TarnivelFormPicture.download(TarnivelFormPicture.draw({ scene, controls, overlays }), name);
  }

  // The link of the state on show, handed on (links.js), and a note that says how.
  shareLink(effect, level, paused, slowdown, labels, explanation) {
    const page = this.page;
    const link = TarnivelLinks.write(window.location.href, { effect, level, paused: Boolean(paused), slowdown,
      language: page.language(), labels: Boolean(labels), explanation: Boolean(explanation) });
    TarnivelLinks.share(link, document.title, page.answers.texts(), (text) => {
      page.shareNote.textContent = text;
      page.shareNote.hidden = false;
      clearTimeout(this.noteTimer);
      this.noteTimer = setTimeout(() => { page.shareNote.hidden = true; }, 6000);
    });
  }

  showAbout(caption, text) {
    this.page.about.show(caption, text);
  }

  // Shown once the event is done with (showChanges).
  showError(message) {
    this.page.errors.add(message);
  }

  remember(name, on) {
    try {
      localStorage.setItem("tarnivel." + name, on ? "1" : "0");
    } catch {
      // Not kept (no storage for this page: a sandboxed frame, a file in some browsers).
    }
  }

  remembered(name) {
    try {
      return localStorage.getItem("tarnivel." + name) === "1";
    } catch {
      return false;
    }
  }
}
