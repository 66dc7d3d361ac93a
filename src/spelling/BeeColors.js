.pragma library
// The colours of letter tiles and keys by state (0 empty, 3 typed, 1 right place,
// 2 elsewhere in the word, -1 not in the word) and theme. The checked faces carry
// white letters, so their fills are shades deep enough for white to read (4.5:1):
// green 800, a dark gold and grey 700.

var green = "#2e7d32"
var gold = "#a86400"
var grey700 = "#616161"
var grey850 = "#303030"
var grey400 = "#bdbdbd"
var grey500 = "#9e9e9e"

function checked(state) { return state === 1 || state === 2 || state === -1 }

function fill(state, dark) {
    if (state === 1) return green
    if (state === 2) return gold
    if (state === -1) return grey700
    return dark ? grey850 : "#ffffff"
}

function border(state, dark) {
    if (state === 1) return green
    if (state === 2) return gold
    if (state === -1) return grey700
    if (state === 3) return dark ? grey400 : grey850
    return dark ? grey700 : grey400
}

function letter(state, dark) {
    if (checked(state)) return onColor(fill(state, dark))
    return dark ? "#ffffff" : grey850
}

// Keys: 0 grey 400 with a dark label (grey 600 with a white one in the dark theme),
// 1 green, 2 gold, anything else grey 700 (grey 800 in the dark theme, so that it
// stays apart from an untouched key).
var grey600 = "#757575"
var grey800 = "#424242"
function key(state, dark) {
    if (state === 0) return dark ? grey600 : grey400
    if (state === 1) return green
    if (state === 2) return gold
    return dark ? grey800 : grey700
}
function keyLabel(state, dark) { return state === 0 && !dark ? grey850 : onColor(key(state, dark)) }

// Contrast (WCAG) between two colours given as "#rrggbb".
function luminance(hex) {
    var c = [parseInt(hex.substr(1, 2), 16), parseInt(hex.substr(3, 2), 16), parseInt(hex.substr(5, 2), 16)]
    for (var i = 0; i < 3; ++i) {
        var v = c[i] / 255
        c[i] = v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    }
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
}
function contrast(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}
// White where it reads on the fill (4.5:1), else a near-black.
function onColor(fill) {
    return contrast("#ffffff", fill) >= 4.5 ? "#ffffff" : "#212121"
}
function hex(c) {
    function two(v) { var s = Math.round(v * 255).toString(16); return s.length < 2 ? "0" + s : s }
    return "#" + two(c.r) + two(c.g) + two(c.b)
}
// The colour itself, darkened until it reads on the background (4.5:1).
function readableOn(color, background) {
    var c = Qt.color(color)
    for (var i = 0; i < 20 && contrast(hex(c), background) < 4.5; ++i)
        c = Qt.darker(c, 1.1)
    return hex(c)
}
