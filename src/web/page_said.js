// What a screen reader is told, in the page's live region, and the document's title, which leads
// with the same word ("Paused · Squirmaloo"). The game says it only when it changes.
"use strict";

function PageSaid(region, name) {
  return (title, text) => {
    document.title = title ? `${title} · ${name}` : name;
    region.textContent = text;
  };
}
