// The packed page in a school's learning platform (SCORM 1.2): the platform's API found in a
// window above the page, the series' status, score, progress and time told to it, and its
// progress taken up on the next visit. Without an API the page is as it is anywhere else; an API
// that answers with an error makes nothing unplayable: the page says once that nothing was sent.

// The API where SCORM 1.2 puts it: on this window or one above it, or above the one that opened it.
function apiFrom(start) {
  let win = start;
  for (let hops = 0; win && hops < 10; ++hops) {
    try {
      if (win.API) return win.API;
    } catch { /* a window of another origin */ }
    if (win.parent === win) break;
    win = win.parent;
  }
  return null;
}

export class Platform {
  // The platform above the page, begun; null when there is none. `say` shows a text once.
  static connect(core, say) {
    const api = apiFrom(window) ?? apiFrom(window.opener);
    if (!api) return null;
    const platform = new Platform(api, core, say);
    platform.begin();
    return platform;
  }

  constructor(api, core, say) {
    this.api = api;
    this.core = core;
    this.say = say;
    this.open = false;
    this.failed = false;
    this.began = performance.now();
    // What the platform holds: from an earlier visit at the start, then as this one reports.
    this.before = { status: '', score: '', progress: '' };
    this.lastSent = '';
  }

  call(name, ...args) {
    try {
      const answer = this.api[name](...args);
      return answer === true || answer === 'true' ? true : answer;
    } catch {
      return false;
    }
  }

  fail() {
    if (this.failed) return;
    this.failed = true;
    this.say(this.core.platformNotSent());
  }

  get(element) {
    const value = this.call('LMSGetValue', element);
    return typeof value === 'string' ? value : '';
  }

  set(element, value) {
    return this.call('LMSSetValue', element, value) === true;
  }

  begin() {
    if (this.call('LMSInitialize', '') !== true) {
      this.fail();
      return;
    }
    this.open = true;
    this.before = {
      status: this.get('cmi.core.lesson_status'),
      score: this.get('cmi.core.score.raw'),
      progress: this.get('cmi.suspend_data'),
    };
    addEventListener('pagehide', () => this.finish());
  }

  // Tells the platform `report` (the form's platformReport) when it differs from what it heard last.
  report(report) {
    if (!this.open) return;
    const values = [
      ['cmi.core.lesson_status', report.lessonStatus],
      ['cmi.core.score.min', '0'],
      ['cmi.core.score.max', '100'],
      ['cmi.core.score.raw', String(report.score)],
      ['cmi.suspend_data', report.suspendData],
      ['cmi.core.exit', report.exit],
    ];
    const key = JSON.stringify(values);
    if (key === this.lastSent) return;
    this.lastSent = key;
    let sent = true;
    for (const [element, value] of values) sent = this.set(element, value) && sent;
    if (!sent || this.call('LMSCommit', '') !== true) this.fail();
    // What the platform holds now: no later report of this visit lowers it either.
    this.before.status = report.lessonStatus;
    this.before.score = String(report.score);
    this.before.progress = report.suspendData;
  }

  // The visit ends: its time, and the platform's session closed.
  finish() {
    if (!this.open) return;
    this.open = false;
    const seconds = (performance.now() - this.began) / 1000;
    const sent = this.set('cmi.core.session_time', this.core.platformTimespan(seconds));
    if (!sent || this.call('LMSCommit', '') !== true || this.call('LMSFinish', '') !== true) this.fail();
  }
}
