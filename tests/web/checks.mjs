// Checks that more than one file of cases uses.

import assert from 'node:assert/strict';

export function tool(key, fallback) {
    return process.env[key] || fallback;
}

// No horizontal scrolling, and the document no wider than the screen.
export async function expectNoSidewaysScroll(page, label) {
    const widths = await page.page.evaluate(() => ({
        document: document.documentElement.scrollWidth,
        body: document.body.scrollWidth,
        screen: document.documentElement.clientWidth,
    }));
    assert.ok(widths.document <= widths.screen && widths.body <= widths.screen,
              `${label}: ${JSON.stringify(widths)} scrolls sideways`);
}

// The diagram's canvas holds a pixel per device pixel: sharp on high-density screens.
export async function expectSharpDiagram(page, label) {
    const canvas = await page.canvasInfo();
    assert.ok(canvas.colours > 3, `${label}: the diagram is drawn`);
    assert.ok(Math.abs(canvas.width - canvas.cssWidth * canvas.ratio) <= 1 &&
              Math.abs(canvas.height - canvas.cssHeight * canvas.ratio) <= 1,
              `${label}: canvas ${canvas.width}x${canvas.height} for ${canvas.cssWidth}x${canvas.cssHeight} ` +
              `CSS pixels at ratio ${canvas.ratio}`);
}
