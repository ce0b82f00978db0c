// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page starts, for page.js: its first picture, as the core painted it when the
// page was written (tarnivelStartForm), and the core itself, unpacked from the page.
"use strict";

// The first picture: the first colour over the whole canvas, then rectangles of the
// others, whole pixels, filled as one path a colour.
function tarnivelDrawStartPicture(context, { colours, rects }) {
  const paths = colours.map(() => new Path2D());
  for (let i = 0; i < rects.length; i += 5) paths[rects[i + 4]].rect(rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
  colours.forEach((colour, c) => {
    context.fillStyle = colour;
    if (c === 0) context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    else context.fill(paths[c]);
  });
}

// The core, stored deflated in base64 in a script element that does not run (`node`,
// see assemble.mjs): a promise of its compiled module, or null in a browser without
// WebAssembly or DecompressionStream.
function tarnivelUnpackCore(node) {
  if (typeof DecompressionStream !== "function" || typeof WebAssembly !== "object") return null;
  const packed = node.textContent.trim();
  let bytes;
  if (typeof Uint8Array.fromBase64 === "function") {
    bytes = Uint8Array.fromBase64(packed);
  } else {
    const text = atob(packed);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  }
  // Written straight into the decompressor: a Blob's stream costs the page far more.
  // A broken stream fails the compile, which the page reports.
  const inflate = new DecompressionStream("gzip");
  const writer = inflate.writable.getWriter();
  writer.write(bytes).catch(() => {});
  writer.close().catch(() => {});
  const response = new Response(inflate.readable, { headers: { "Content-Type": "application/wasm" } });
  if (typeof WebAssembly.compileStreaming === "function") return WebAssembly.compileStreaming(response);
  return response.arrayBuffer().then((wasm) => WebAssembly.compile(wasm));
}
