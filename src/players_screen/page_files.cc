/*
 * Holds the players' page, its style and its script as text in the program, and finds each by its
 * path. The browser loads the page, which asks for the other two; the script then polls
 * /state.json and points the picture at /map.svg, neither of which is in the table here. The three
 * texts depend on each other through element ids, class names and the hidden attribute, so a name
 * changed in one must be changed in the others.
 */
#include "players_screen/page_files.h"

#include <array>

namespace hexwend {

namespace {

// The script finds its elements by these ids: a missing one makes it throw inside poll, and the
// page then shows the offline line. Until the first day only the waiting line is visible, and the
// picture has no src, so no map is asked for yet. The script is deferred so that it runs once the
// elements exist. Script and style stay in files of their own because the policy in screen_headers
// allows them from 'self' only, which shuts out inline ones.
constexpr std::string_view kPage = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Hexwend: the players' screen</title>
<link rel="stylesheet" href="/style.css">
<script src="/app.js" defer></script>
</head>
<body>
<main>
<section id="day" aria-live="polite">
<p id="waiting">Waiting for the first day of the journey&hellip;</p>
<div id="today" hidden>
<h1 id="date"></h1>
<p id="season" class="quiet"></p>
<dl>
<div><dt>Day</dt><dd id="day-weather"></dd></div>
<div><dt>Night</dt><dd id="night-weather"></dd></div>
<div><dt>Wind</dt><dd id="wind"></dd></div>
<div><dt>Travel</dt><dd id="travel"></dd></div>
<div><dt id="position-label">Position</dt><dd id="position"></dd></div>
<div id="sky-row" hidden><dt>Sky</dt><dd id="sky"></dd></div>
</dl>
<p id="lost" hidden>The party has lost its way.</p>
<ul id="events" hidden></ul>
</div>
<p id="offline" hidden>The game's screen cannot be reached; trying again&hellip;</p>
</section>
<figure id="map"><img id="map-image" alt="The map of what the party has seen" hidden></figure>
</main>
</body>
</html>
)html";

// The [hidden] rule needs !important because "dl div" and "#map img" set a display of their own,
// which would otherwise show hidden parts. The font size follows the window's width between its
// bounds: 400 px wide gives 7.6, raised to 17 px, and 1920 px gives about 36.5 px. On wide screens
// the map's height leaves out 2rem for the padding of main above and below it.
constexpr std::string_view kStyle = R"css(:root {
  color-scheme: dark;
  --paper: #fbf8f1;
  --ink: #f4efe4;
  --quiet: #bdb5a6;
  --ground: #1d1c1a;
  --warn: #ffb347;
  font-family: "DejaVu Sans", Helvetica, Arial, sans-serif;
  /* As large as a phone allows, and readable across a room on a television. */
  font-size: clamp(17px, 1.9vw, 44px);
}
* { box-sizing: border-box; }
/* A part the day does not have stays hidden, whatever its layout. */
[hidden] { display: none !important; }
html, body { margin: 0; height: 100%; background: var(--ground); color: var(--ink); }
main { display: grid; gap: 1rem; padding: 1rem; min-height: 100%; }
#day { line-height: 1.35; }
h1 { font-size: 2em; margin: 0 0 0.2em; line-height: 1.1; }
.quiet { color: var(--quiet); margin: 0 0 0.8em; }
dl { margin: 0; display: grid; gap: 0.45em; }
dl div { display: grid; grid-template-columns: 5.5em 1fr; gap: 0.6em; }
dt { color: var(--quiet); }
dd { margin: 0; font-weight: bold; }
#lost, #offline { color: var(--warn); font-weight: bold; }
#events { margin: 0.8em 0 0; padding-left: 1.2em; }
#map { margin: 0; background: var(--paper); border-radius: 0.4rem; min-height: 50vh;
       display: flex; align-items: center; justify-content: center; overflow: hidden; }
#map img { display: block; width: 100%; height: 100%; max-height: 100%; object-fit: contain; }
/* Wide screens (a television, a monitor): the day beside the map, all in view. */
@media (min-aspect-ratio: 1/1) {
  main { grid-template-columns: minmax(0, 1fr) minmax(0, 2fr); height: 100vh; }
  #map { min-height: 0; height: calc(100vh - 2rem); }
}
)css";

// The next poll is set only after the last one has ended, so requests never overlap. Edition 0 is
// noted but not shown; a later 1 differs from it and is. shown changes only after show returns, so
// a day that failed to draw is tried again. The edition in the map's address makes the browser
// load a new picture for each new day. One mile "N" without a crossing reads "1 mile N, within
// this hex".
constexpr std::string_view kScript = R"js("use strict";
// Reads the day from /state.json every two seconds and shows it when a new
// one has been put up, without reloading the page.
(function () {
  const pollMilliseconds = 2000;
  let shown = -1;
  const byId = (id) => document.getElementById(id);
  const say = (id, text) => { byId(id).textContent = text; };

  function travelText(state) {
    if (state.stay) return "Staying put";
    let text = state.miles + (state.miles === 1 ? " mile" : " miles");
    if (state.travel) text += " " + state.travel;
    return text + (state.next_hex_tomorrow ? ", on into the next hex" : ", within this hex");
  }

  function skyText(state) {
    const parts = [];
    for (const moon of state.moons || []) parts.push(moon.name + ": " + moon.phase);
    if (state.sunrise && state.sunset) parts.push("sun " + state.sunrise + " to " + state.sunset);
    else if (typeof state.daylight === "number") {
      parts.push(state.daylight >= 24 ? "the sun does not set" : "the sun does not rise");
    }
    return parts.join("; ");
  }

  function show(state) {
    byId("waiting").hidden = true;
    byId("today").hidden = false;
    say("date", state.day_of_month + " " + state.month + " " + state.year);
    say("season", state.season + ", day " + state.julian_day + " of the year");
    say("day-weather", state.day_weather + ", " + state.day_temperature + "\u00b0F");
    say("night-weather", state.night_weather + ", " + state.night_temperature + "\u00b0F");
    say("wind", state.wind);
    say("travel", travelText(state));
    say("position-label", state.lost ? "We think" : "Position");
    say("position", state.map_column + " " + state.map_diagonal);
    byId("lost").hidden = !state.lost;
    const sky = skyText(state);
    byId("sky-row").hidden = sky === "";
    say("sky", sky);
    const events = byId("events");
    events.replaceChildren();
    for (const event of state.events || []) {
      const item = document.createElement("li");
      item.textContent = event;
      events.append(item);
    }
    events.hidden = events.children.length === 0;
    const map = byId("map-image");
    map.src = "/map.svg?edition=" + state.edition;
    map.hidden = false;
  }

  async function poll() {
    try {
      const response = await fetch("/state.json", { cache: "no-store" });
      if (!response.ok) throw new Error("status " + response.status);
      const state = await response.json();
      byId("offline").hidden = true;
      if (state.edition !== shown && state.edition > 0) show(state);
      shown = state.edition;
    } catch (error) {
      byId("offline").hidden = false;
    }
    setTimeout(poll, pollMilliseconds);
  }
  poll();
})();
)js";

// The paths must match the href and src in kPage. The texts are literals that last as long as the
// program, so a reply can point at them without a copy.
constexpr std::array<PageFile, 3> kFiles = {{
    {"/", "text/html; charset=utf-8", kPage},
    {"/style.css", "text/css; charset=utf-8", kStyle},
    {"/app.js", "text/javascript; charset=utf-8", kScript},
}};

}  // namespace

// Compares the whole path exactly: "/app.js" is found, "/app.js/" is not. The pointer leads into
// the constant table, so the caller never frees it.
const PageFile* page_file(std::string_view path) {
  for (const PageFile& file : kFiles) {
    if (file.path == path) return &file;
  }
  return nullptr;
}

}  // namespace hexwend
