// The preview page's player: it lays the module's code into the page the way
// the shop's module filter passes it, and plays the platform widgets the code
// relies on (carousel, pop-up, countdown), the hover panels, the editor's
// sample pictures and a poster in place of a Flash video.
//
// The generation core puts this file, unchanged, into the preview page right
// after the module's code, which a template element carries as the data of
// one comment or, where a comment cannot hold it, as escaped text; it calls
// the file with the script element and the options, so the file is one
// function expression, and it must never hold the text that ends a
// script element (the core's tests look for it). It touches only the elements
// of the module: it defines no global name and adds no style sheet. A widget
// whose configuration cannot be read is left as it is, with one console line.
//
// options.samples: { address: file } of the editor's default pictures;
// options.folder: the folder beside the page that holds those files.
(function (script, options) {
  'use strict';

  options = options || {};
  var carrier = script && script.previousElementSibling;
  if (!carrier || carrier.tagName !== 'TEMPLATE') return;

  // ---- the code as the shop passes it: a fragment of its own ----
  // Closing tags that the code never opened close nothing of the page. It is
  // parsed in a document of its own, where nothing loads, so that the
  // pictures and the movie below are replaced before the page fetches them.
  var parser = document.implementation.createHTMLDocument('').createElement('div');
  var held = carrier.content.firstChild;
  parser.innerHTML = held && held.nodeType === Node.COMMENT_NODE && !held.nextSibling
    ? held.data : carrier.content.textContent;
  var roots = Array.prototype.slice.call(parser.children);

  // Every element of the module matching `selector`, roots included.
  function all(selector) {
    var found = [];
    roots.forEach(function (root) {
      if (root.matches(selector)) found.push(root);
      Array.prototype.push.apply(found, root.querySelectorAll(selector));
    });
    return found;
  }

  function first(selector, within) {
    if (within) {
      var inside = within.querySelector(selector);
      if (inside) return inside;
    }
    return all(selector)[0] || null;
  }

  function warn(element, message) {
    var kind = element.getAttribute('data-widget-type') || element.tagName.toLowerCase();
    console.warn('vitrine preview: ' + kind + ' left as it is: ' + message);
  }

  // A class name from the configuration, with or without its leading dot.
  function classSelector(name) {
    name = String(name || '');
    return name.charAt(0) === '.' ? name : '.' + name;
  }

  // ---- the editor's sample pictures, from the folder beside the page ----
  var samples = options.samples || {};
  var folder = options.folder || '';
  function local(address) {
    return Object.prototype.hasOwnProperty.call(samples, address) ? folder + samples[address] : null;
  }
  all('img[src]').forEach(function (img) {
    var file = local(img.getAttribute('src'));
    if (file) img.setAttribute('src', file);
  });
  all('[style*="url("]').forEach(function (element) {
    var style = element.getAttribute('style');
    var changed = style.replace(/url\(\s*(['"]?)([^'")]*)\1\s*\)/g, function (whole, quote, address) {
      var file = local(address);
      return file ? 'url(' + quote + file + quote + ')' : whole;
    });
    if (changed !== style) element.setAttribute('style', changed);
  });

  // ---- Flash videos: a poster that says what the box holds ----
  all('embed, object').forEach(function (movie) {
    var type = (movie.getAttribute('type') || '').toLowerCase();
    var source = movie.getAttribute('src') || movie.getAttribute('data') || '';
    if (type.indexOf('flash') < 0 && !/\.swf(\?|#|$)/i.test(source)) return;
    var poster = document.createElement('div');
    poster.className = 'vitrine-flash-poster';
    var width = parseInt(movie.getAttribute('width'), 10) || 320;
    var height = parseInt(movie.getAttribute('height'), 10) || 240;
    poster.setAttribute('style', 'width:' + width + 'px;height:' + height + 'px;box-sizing:border-box;' +
      'display:flex;flex-direction:column;align-items:center;justify-content:center;padding:10px;' +
      'background:#23272e;color:#e8e8e8;font-size:13px;line-height:1.6;text-align:center;overflow:hidden;');
    var title = document.createElement('div');
    title.setAttribute('style', 'font-size:16px;font-weight:bold;color:#fff;margin-bottom:6px;');
    title.textContent = '\u25B6 Flash \u89C6\u9891';  // ▶ Flash 视频
    var text = document.createElement('div');
    // 这是一段 Flash 视频。现在的浏览器都已不再播放 Flash，顾客在店铺里看到的也是一个空框。
    text.textContent = '\u8FD9\u662F\u4E00\u6BB5 Flash \u89C6\u9891\u3002\u73B0\u5728\u7684\u6D4F\u89C8\u5668' +
      '\u90FD\u5DF2\u4E0D\u518D\u64AD\u653E Flash\uFF0C\u987E\u5BA2\u5728\u5E97\u94FA\u91CC\u770B\u5230\u7684' +
      '\u4E5F\u662F\u4E00\u4E2A\u7A7A\u6846\u3002';
    poster.appendChild(title);
    poster.appendChild(text);
    movie.parentNode.replaceChild(poster, movie);
  });

  // ---- into the page, in the place of the carrier and this script ----
  while (parser.firstChild) carrier.parentNode.insertBefore(parser.firstChild, carrier);
  carrier.parentNode.removeChild(carrier);
  script.parentNode.removeChild(script);

  // ---- widget configurations, read as the shop page reads them ----
  function readConfig(element) {
    var text = element.getAttribute('data-widget-config');
    if (text === null) return {};
    return JSON.parse(text.replace(/'/g, '"'));
  }

  // ---- easing: the names of the carousel window, the usual formulas ----
  var BACK = 1.70158;
  function bounceOut(t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t -= 1.5 / 2.75) * t + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t -= 2.25 / 2.75) * t + 0.9375;
    return 7.5625 * (t -= 2.625 / 2.75) * t + 0.984375;
  }
  function elasticOut(t) {
    if (t === 0 || t === 1) return t;
    return Math.pow(2, -10 * t) * Math.sin((t - 0.075) * (2 * Math.PI) / 0.3) + 1;
  }
  var EASING = {
    easeNone: function (t) { return t; },
    easeIn: function (t) { return t * t; },
    easeOut: function (t) { return (2 - t) * t; },
    easeBoth: function (t) { return (t *= 2) < 1 ? 0.5 * t * t : 0.5 * (1 - (--t) * (t - 2)); },
    easeInStrong: function (t) { return t * t * t * t; },
    easeOutStrong: function (t) { return 1 - (--t) * t * t * t; },
    easeBothStrong: function (t) { return (t *= 2) < 1 ? 0.5 * t * t * t * t : -0.5 * ((t -= 2) * t * t * t - 2); },
    elasticIn: function (t) { return 1 - elasticOut(1 - t); },
    elasticOut: elasticOut,
    backIn: function (t) { return t * t * ((BACK + 1) * t - BACK); },
    backOut: function (t) { return (t -= 1) * t * ((BACK + 1) * t + BACK) + 1; },
    bounceIn: function (t) { return 1 - bounceOut(1 - t); },
    bounceOut: bounceOut,
    bounceBoth: function (t) { return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) * 0.5 : bounceOut(2 * t - 1) * 0.5 + 0.5; }
  };

  // Runs step(eased progress) over `seconds`, then done(). Returns a stopper.
  function animate(seconds, easing, step, done) {
    var ms = Math.max(0, seconds * 1000);
    var start = null, frame = 0, stopped = false;
    function tick(now) {
      if (stopped) return;
      if (start === null) start = now;
      var t = ms === 0 ? 1 : Math.min(1, (now - start) / ms);
      step(t === 1 ? 1 : easing(t));
      if (t < 1) frame = requestAnimationFrame(tick);
      else { stopped = true; done(); }
    }
    if (ms === 0) { step(1); done(); return function () {}; }
    frame = requestAnimationFrame(tick);
    // Stopping jumps to the end, so that what the animation moved is put right.
    return function () {
      if (stopped) return;
      stopped = true;
      cancelAnimationFrame(frame);
      step(1);
      done();
    };
  }

  // ---- Carousel / Slide ----
  function carousel(root, config) {
    var content = root.querySelector(classSelector(config.contentCls || 'ks-switchable-content'));
    if (!content) throw new Error('no element of contentCls');
    var panels = Array.prototype.filter.call(content.children, function (c) { return c.nodeType === 1; });
    if (panels.length === 0) throw new Error('no panels');
    var nav = root.querySelector(classSelector(config.navCls || 'ks-switchable-nav'));
    var triggers = nav ? Array.prototype.slice.call(nav.children) : [];
    var effect = String(config.effect || 'none');
    if (['none', 'fade', 'scrollx', 'scrolly'].indexOf(effect) < 0) effect = 'none';
    var easing = EASING[config.easing] || EASING.easeNone;
    var duration = parseFloat(config.duration);
    if (!(duration >= 0)) duration = 0.5;
    var interval = parseFloat(config.interval);
    if (!(interval > 0)) interval = 5;
    var autoplay = config.autoplay !== false && config.autoplay !== 'false';
    var circular = config.circular !== false && config.circular !== 'false';
    var activeCls = String(config.activeTriggerCls || 'ks-active').replace(/^\./, '');
    var count = panels.length;
    var viewport = content.parentNode;
    var width = panels[0].offsetWidth || viewport.offsetWidth;
    var height = panels[0].offsetHeight || viewport.offsetHeight;
    var index = 0, busy = null, hovered = false, timer = 0;

    if (getComputedStyle(viewport).position === 'static') viewport.style.position = 'relative';
    viewport.style.overflow = 'hidden';
    panels.forEach(function (p) {
      p.style.position = 'absolute';
      p.style.left = '0px';
      p.style.top = '0px';
    });
    content.style.position = 'absolute';
    content.style.left = '0px';
    content.style.top = '0px';
    if (effect === 'scrollx' || effect === 'scrolly') {
      var horizontal = effect === 'scrollx';
      panels.forEach(function (p, i) {
        p.style.display = 'block';
        p.style.opacity = '1';
        p.style.left = (horizontal ? i * width : 0) + 'px';
        p.style.top = (horizontal ? 0 : i * height) + 'px';
      });
      content.style.width = (horizontal ? count * width : width) + 'px';
      content.style.height = (horizontal ? height : count * height) + 'px';
    } else {
      content.style.width = width + 'px';
      content.style.height = height + 'px';
      panels.forEach(function (p, i) {
        p.style.display = i === 0 ? 'block' : 'none';
        p.style.opacity = '1';
        p.style.zIndex = i === 0 ? '2' : '1';
      });
    }

    function mark() {
      triggers.forEach(function (t, i) { t.classList.toggle(activeCls, i === index); });
      root.setAttribute('data-active-index', String(index));
    }

    function scroll(to, forward) {
      var horizontal = effect === 'scrollx';
      var size = horizontal ? width : height;
      var prop = horizontal ? 'left' : 'top';
      var from = -index * size;
      var target = -to * size;
      var moved = null;
      // Circular: the panel we wrap to is moved beside the current one for
      // the way there, and put back once it is reached.
      if (circular && forward && to === 0 && index === count - 1) {
        moved = panels[0];
        target = -count * size;
      } else if (circular && !forward && to === count - 1 && index === 0) {
        moved = panels[count - 1];
        target = size;
      }
      if (moved) moved.style[prop] = (target === size ? -size : count * size) + 'px';
      return animate(duration, easing, function (e) {
        content.style[prop] = (from + (target - from) * e) + 'px';
      }, function () {
        if (moved) {
          moved.style[prop] = (moved === panels[0] ? 0 : (count - 1) * size) + 'px';
          content.style[prop] = (-to * size) + 'px';
        }
      });
    }

    function fade(to) {
      var from = panels[index], next = panels[to];
      panels.forEach(function (p) { if (p !== from && p !== next) p.style.display = 'none'; });
      from.style.zIndex = '1';
      next.style.zIndex = '2';
      next.style.opacity = '0';
      next.style.display = 'block';
      return animate(duration, easing, function (e) {
        next.style.opacity = String(Math.max(0, Math.min(1, e)));
      }, function () {
        from.style.display = 'none';
        next.style.opacity = '1';
      });
    }

    function show(to, forward) {
      if (to === index) return;
      if (busy) { busy(); busy = null; }
      var stop = null;
      if (effect === 'scrollx' || effect === 'scrolly') stop = scroll(to, forward);
      else if (effect === 'fade') stop = fade(to);
      else {
        panels[index].style.display = 'none';
        panels[to].style.display = 'block';
      }
      busy = stop;
      index = to;
      mark();
    }

    function step(delta) {
      var to = index + delta;
      if (to >= count) { if (!circular) return; to = 0; }
      if (to < 0) { if (!circular) return; to = count - 1; }
      show(to, delta > 0);
    }

    function restart() {
      clearInterval(timer);
      if (autoplay) timer = setInterval(function () { if (!hovered) step(1); }, interval * 1000);
    }

    triggers.forEach(function (t, i) {
      t.addEventListener('mouseenter', function () { show(i, i > index); });
    });
    var prev = config.prevBtnCls && root.querySelector(classSelector(config.prevBtnCls));
    var next = config.nextBtnCls && root.querySelector(classSelector(config.nextBtnCls));
    if (prev) prev.addEventListener('click', function (e) { e.preventDefault(); step(-1); restart(); });
    if (next) next.addEventListener('click', function (e) { e.preventDefault(); step(1); restart(); });
    // The carousel frame is the widget's parent: the arrows may lie outside
    // the widget's own 490 x 300 box, the pointer over them still holds it.
    var holder = root.parentNode && roots.indexOf(root) < 0 ? root.parentNode : root;
    holder.addEventListener('mouseenter', function () { hovered = true; });
    holder.addEventListener('mouseleave', function () { hovered = false; restart(); });
    mark();
    restart();
  }

  // ---- Popup: shown beside its trigger while the pointer is over it ----
  // A point is two letters: vertical (t, c, b; anything else reads as top)
  // and horizontal (l, c, r; anything else reads as left).
  function pointOf(rect, point) {
    var v = point.charAt(0), h = point.charAt(1);
    return {
      x: rect.left + (h === 'c' ? rect.width / 2 : h === 'r' ? rect.width : 0),
      y: rect.top + (v === 'c' ? rect.height / 2 : v === 'b' ? rect.height : 0)
    };
  }

  function popup(root, config) {
    // Looked for beside the pop-up first, then anywhere in the module.
    var near = roots.indexOf(root) < 0 ? root.parentNode : null;
    var trigger = config.trigger && first(config.trigger, near);
    if (!trigger) throw new Error('no element of trigger');
    var align = config.align || {};
    var node = (align.node && first(align.node, near)) || trigger;
    var points = align.points || ['cc', 'cc'];
    var offset = align.offset || [0, 0];
    var showTimer = 0, hideTimer = 0;

    function place() {
      root.style.position = 'absolute';
      root.style.display = 'block';
      root.style.visibility = 'hidden';
      root.style.left = '0px';
      root.style.top = '0px';
      var at = pointOf(node.getBoundingClientRect(), String(points[0] || 'cc'));
      var own = root.getBoundingClientRect();
      var mine = pointOf(own, String(points[1] || 'cc'));
      root.style.left = (at.x - mine.x + (Number(offset[0]) || 0)) + 'px';
      root.style.top = (at.y - mine.y + (Number(offset[1]) || 0)) + 'px';
      root.style.visibility = 'visible';
    }
    function enter() {
      clearTimeout(hideTimer);
      if (root.style.display === 'block') return;
      clearTimeout(showTimer);
      showTimer = setTimeout(place, 100);
    }
    function leave() {
      clearTimeout(showTimer);
      clearTimeout(hideTimer);
      hideTimer = setTimeout(function () { root.style.display = 'none'; }, 120);
    }
    [trigger, root].forEach(function (el) {
      el.addEventListener('mouseenter', enter);
      el.addEventListener('mouseleave', leave);
    });
  }

  // ---- Countdown ----
  function countdown(root, config) {
    var m = /^\s*(\d+)-(\d+)-(\d+)(?:\s+(\d+)(?::(\d+))?(?::(\d+))?)?\s*$/.exec(String(config.endTime || ''));
    if (!m) throw new Error('endTime is not a time: ' + config.endTime);
    var end = new Date(+m[1], +m[2] - 1, +m[3], +(m[4] || 0), +(m[5] || 0), +(m[6] || 0)).getTime();
    if (isNaN(end)) throw new Error('endTime is not a time: ' + config.endTime);
    var interval = Math.max(50, Number(config.interval) || 1000);
    var minDigit = Math.max(1, Number(config.minDigit) || 1);
    var units = config.timeUnitCls || {};
    var sizes = { d: 86400000, h: 3600000, m: 60000, s: 1000 };
    var cells = [];
    ['d', 'h', 'm', 's'].forEach(function (u) {
      var cell = units[u] && root.querySelector(classSelector(units[u]));
      if (cell) cells.push({ unit: u, cell: cell });
    });
    var run = config.timeRunCls && root.querySelector(classSelector(config.timeRunCls));
    var ended = config.timeEndCls && root.querySelector(classSelector(config.timeEndCls));
    var timer = 0;

    function pad(n) {
      var text = String(n);
      while (text.length < minDigit) text = '0' + text;
      return text;
    }
    function tick() {
      var left = Math.max(0, end - Date.now());
      // The largest unit shown takes everything above it.
      var rest = left;
      cells.forEach(function (c) {
        var value = Math.floor(rest / sizes[c.unit]);
        rest -= value * sizes[c.unit];
        c.cell.textContent = pad(value);
      });
      if (left === 0) {
        clearInterval(timer);
        if (run) run.style.display = 'none';
        if (ended) ended.style.display = 'block';
      }
    }
    tick();
    if (end > Date.now()) timer = setInterval(tick, interval);
  }

  var WIDGETS = { Carousel: carousel, Slide: carousel, Popup: popup, Countdown: countdown };

  function startWidgets() {
    all('.J_TWidget').forEach(function (element) {
      var type = element.getAttribute('data-widget-type');
      var play = WIDGETS[type];
      if (!play) return;
      var config;
      try {
        config = readConfig(element);
      } catch (e) {
        warn(element, 'its data-widget-config is not readable (' + e.message + ')');
        return;
      }
      try {
        play(element, config || {});
      } catch (e) {
        warn(element, e.message);
      }
    });

    // Hover panels: the back of a double-sided picture, shown while the
    // pointer is over its box (the page's style sheet may do it as well).
    all('.footer-more').forEach(function (box) {
      var panels = Array.prototype.filter.call(box.querySelectorAll('.footer-more-panel'), function (p) {
        return p.closest('.footer-more') === box;
      });
      if (panels.length === 0) return;
      box.addEventListener('mouseenter', function () {
        panels.forEach(function (p) { p.style.display = 'block'; });
      });
      box.addEventListener('mouseleave', function () {
        panels.forEach(function (p) { p.style.display = ''; });
      });
    });
  }

  // The page's own scripts (the shop's filter of inline positions) run first.
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', startWidgets);
  else startWidgets();
})
