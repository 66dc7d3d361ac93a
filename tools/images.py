#!/usr/bin/env python3
"""Draws every picture of assets/images/, assets/advert/ and the local service's demo
pictures (service/data/pictures/) as SVG and renders it.

Needs: apt-get install librsvg2-bin imagemagick fonts-inter (without rsvg-convert, the same
librsvg is called through its library, as librsvg2-bin would, and draws the same pixels)
One style throughout: the brand teal 0xFF0F5A56, a gold accent, rounded shapes.
Icons are drawn on a transparent ground so that screens may tint them.
"""
import ctypes
import math
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "assets")
# The demo pictures of the local service (its adverts and profile pictures).
SERVICE = os.path.join(HERE, "..", "service", "data", "pictures")
BRAND, DARK, LIGHT, GOLD, RED, GREEN, ORANGE = "#0F5A56", "#0A3E3B", "#E6F2F1", "#F2B33D", "#D64545", "#2E9E5B", "#F08A24"
FONT = "font-family='Inter, sans-serif'"
# A chosen answer that is not yet judged: blue, neither the green of right nor the red of wrong.
SELECTED = "#1F4E9E"
# The deep ground of login_bg.png, top and bottom.
INK_TOP, INK_BOTTOM = "#0D4C49", "#052826"
# Medal ribbons: dark red (6.6:1 on white) edged in white (8:1 on the brand colour).
RIBBON = "#B3261E"


def svg(w, h, body, bg=None):
    back = f"<rect width='{w}' height='{h}' fill='{bg}'/>" if bg else ""
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='0 0 {w} {h}'>"
            f"<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'>"
            f"<stop offset='0' stop-color='{BRAND}'/><stop offset='1' stop-color='{DARK}'/></linearGradient>"
            f"<linearGradient id='gold' x1='0' y1='0' x2='0' y2='1'>"
            f"<stop offset='0' stop-color='#FFD872'/><stop offset='1' stop-color='{GOLD}'/></linearGradient></defs>"
            f"{back}{body}</svg>")


def render(name, w, h, body, bg=None, root=ROOT, quality=82):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = svg(w, h, body, bg)
    if name.endswith(".svg"):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "p.svg")
        png = os.path.join(tmp, "p.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        if shutil.which("rsvg-convert"):
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, src], check=True)
        else:
            rsvg_library(text.encode("utf-8"), w, h, png)
        if name.endswith(".jpg"):
            subprocess.run(["convert", png, "-background", "white", "-flatten", "-strip", "-quality", str(quality), path], check=True)
        else:
            subprocess.run(["convert", png, "-strip", "-define", "png:compression-level=9", path], check=True)


def rsvg_library(data, w, h, png):
    """Draws an SVG of size w x h into a PNG with librsvg and cairo (the libraries of
    rsvg-convert), for a machine that has them without librsvg2-bin."""
    class Rect(ctypes.Structure):
        _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                    ("width", ctypes.c_double), ("height", ctypes.c_double)]
    rsvg = ctypes.CDLL("librsvg-2.so.2")
    cairo = ctypes.CDLL("libcairo.so.2")
    gobject = ctypes.CDLL("libgobject-2.0.so.0")
    rsvg.rsvg_handle_new_from_data.restype = ctypes.c_void_p
    rsvg.rsvg_handle_new_from_data.argtypes = [ctypes.c_char_p, ctypes.c_size_t, ctypes.c_void_p]
    rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(Rect), ctypes.c_void_p]
    cairo.cairo_image_surface_create.restype = ctypes.c_void_p
    cairo.cairo_image_surface_create.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int]
    cairo.cairo_create.restype = ctypes.c_void_p
    cairo.cairo_create.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_write_to_png.restype = ctypes.c_int
    cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]
    gobject.g_object_unref.argtypes = [ctypes.c_void_p]
    error = ctypes.c_void_p()
    handle = rsvg.rsvg_handle_new_from_data(data, len(data), ctypes.byref(error))
    if not handle:
        raise RuntimeError("librsvg could not read the picture")
    surface = cairo.cairo_image_surface_create(0, w, h)  # CAIRO_FORMAT_ARGB32
    context = cairo.cairo_create(surface)
    try:
        if not rsvg.rsvg_handle_render_document(handle, context, ctypes.byref(Rect(0, 0, w, h)), ctypes.byref(error)):
            raise RuntimeError("librsvg could not draw the picture")
        if cairo.cairo_surface_write_to_png(surface, png.encode()) != 0:
            raise RuntimeError("cairo could not write " + png)
    finally:
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)
        gobject.g_object_unref(handle)


def dots(w, h, colour, opacity, step=48):
    out = []
    for y in range(step // 2, h, step):
        for x in range(step // 2 + (y // step % 2) * step // 2, w, step):
            out.append(f"<circle cx='{x}' cy='{y}' r='3' fill='{colour}' opacity='{opacity}'/>")
    return "".join(out)


def waves(w, h, colour, opacity):
    return (f"<path d='M0 {h*0.72} C {w*0.25} {h*0.62}, {w*0.5} {h*0.86}, {w} {h*0.7} L {w} {h} L 0 {h} Z' fill='{colour}' opacity='{opacity}'/>"
            f"<path d='M0 {h*0.82} C {w*0.3} {h*0.74}, {w*0.6} {h*0.94}, {w} {h*0.8} L {w} {h} L 0 {h} Z' fill='{colour}' opacity='{opacity}'/>")


def backgrounds():
    # The full-page ground of the sign-in, practice and contest screens: white titles,
    # white cards and brand-coloured buttons stand on it. A deep ink teal, darker than
    # the brand colour (white reads at 9.8:1 or more anywhere on it); no ground on which
    # white reads can also carry a brand fill at 4.5:1, so a brand button on it wears a
    # white edge of its own.
    render("images/login_bg.png", 720, 1280,
           f"<defs><linearGradient id='deep' x1='0' y1='0' x2='0.4' y2='1'><stop offset='0' stop-color='{INK_TOP}'/>"
           f"<stop offset='1' stop-color='{INK_BOTTOM}'/></linearGradient></defs>"
           "<rect width='720' height='1280' fill='url(#deep)'/>" + dots(720, 1280, "#FFFFFF", 0.05) + waves(720, 1280, "#FFFFFF", 0.04))
    render("images/login_bg_white.png", 720, 1280, dots(720, 1280, BRAND, 0.05) + waves(720, 1280, BRAND, 0.05), bg="#FFFFFF")
    render("images/background.jpg", 1280, 720, "<rect width='1280' height='720' fill='url(#g)'/>" + dots(1280, 720, "#FFFFFF", 0.05) + waves(1280, 720, "#FFFFFF", 0.07))
    render("images/dash_bg.png", 800, 400, "<rect width='800' height='400' fill='url(#g)'/>" + dots(800, 400, "#FFFFFF", 0.07) + f"<circle cx='700' cy='40' r='140' fill='{GOLD}' opacity='0.12'/>")
    render("images/green_bg.png", 600, 300, f"<rect width='600' height='300' rx='24' fill='url(#g)'/><circle cx='540' cy='40' r='110' fill='#FFFFFF' opacity='0.08'/><circle cx='80' cy='290' r='90' fill='#FFFFFF' opacity='0.06'/>")
    render("images/yellow_bg.png", 600, 300, f"<rect width='600' height='300' rx='24' fill='url(#gold)'/><circle cx='540' cy='40' r='110' fill='#FFFFFF' opacity='0.18'/><circle cx='80' cy='290' r='90' fill='{BRAND}' opacity='0.08'/>")
    render("images/upperbg.png", 1200, 300, "<rect width='1200' height='300' fill='url(#g)'/>" + dots(1200, 300, "#FFFFFF", 0.06) + f"<rect y='292' width='1200' height='8' fill='{GOLD}'/>")
    render("images/drawer_header_background.png", 600, 300, "<rect width='600' height='300' fill='url(#g)'/>" + dots(600, 300, "#FFFFFF", 0.08) + f"<circle cx='520' cy='60' r='120' fill='{GOLD}' opacity='0.15'/>")
    render("images/cheque.jpg", 900, 400, cheque_body(), bg=PAPER, quality=70)


PAPER = "#F7F1DE"


def guilloche(x0, y0, w, h, colour, opacity, waves=6, lines=7):
    """A band of interlaced sine waves, as on banknotes and cheques."""
    out = []
    steps = 90
    for k in range(lines):
        phase = k * math.pi / lines
        pts = []
        for i in range(steps + 1):
            x = x0 + w * i / steps
            y = y0 + h / 2 + (h / 2) * math.sin(2 * math.pi * waves * i / steps + phase)
            pts.append(f"{x:.1f} {y:.1f}")
        out.append(f"<path d='M{' L'.join(pts)}' fill='none' stroke='{colour}' stroke-width='1.2' opacity='{opacity}'/>")
    return "".join(out)


def cheque_body():
    """The cheque dialogs write the name and the date on the upper middle band and
    the amount in words below it, at places of their own (the phone and the two
    Windows cheques differ), so the picture keeps that middle clear: the paper with
    its security pattern from edge to edge, the issuer and the cheque number above,
    the account line and the signature below."""
    rosette = "".join(
        f"<ellipse cx='790' cy='200' rx='70' ry='24' fill='none' stroke='{BRAND}' stroke-width='1' opacity='0.10' "
        f"transform='rotate({a} 790 200)'/>" for a in range(0, 180, 12))
    signature = (f"<path d='M650 338 c8 -30 22 -40 26 -24 c4 16 -14 34 -6 36 c10 2 18 -30 28 -28 c8 2 -2 26 6 26 "
                 f"c8 0 14 -22 22 -20 c6 2 0 18 8 18 c10 0 16 -14 30 -16 c10 -2 20 4 40 -2' "
                 f"fill='none' stroke='#1B2A6B' stroke-width='3' stroke-linecap='round' stroke-linejoin='round'/>"
                 f"<path d='M668 326 l30 -4' stroke='#1B2A6B' stroke-width='2.5' stroke-linecap='round'/>")
    return (f"<rect width='900' height='400' fill='{PAPER}'/>"
            + guilloche(0, 96, 900, 30, BRAND, 0.22)
            + guilloche(0, 300, 900, 22, GOLD, 0.45, waves=9, lines=5)
            + rosette
            + f"<rect x='10' y='10' width='880' height='380' fill='none' stroke='{BRAND}' stroke-width='4'/>"
            + f"<rect x='18' y='18' width='864' height='364' fill='none' stroke='{GOLD}' stroke-width='2'/>"
            + f"<text x='40' y='66' {FONT} font-size='32' font-weight='700' fill='{BRAND}'>QUILLMERE PRIZE CHEQUE</text>"
            + f"<text x='860' y='58' {FONT} font-size='16' text-anchor='end' fill='{DARK}'>No. 004517</text>"
            + f"<text x='860' y='80' {FONT} font-size='13' text-anchor='end' fill='{DARK}'>Quillmere Scholarship Fund</text>"
            + f"<text x='40' y='352' {FONT} font-size='13' fill='{DARK}'>PAY TO THE ORDER OF THE WINNER NAMED ABOVE</text>"
            + f"<text x='40' y='376' {FONT} font-size='17' fill='{DARK}' letter-spacing='3'>004517  2041 6678 3390  11</text>"
            + signature
            + f"<line x1='620' y1='352' x2='866' y2='352' stroke='{DARK}' stroke-width='1.5'/>"
            + f"<text x='743' y='374' {FONT} font-size='14' text-anchor='middle' fill='{DARK}'>Authorised signature</text>")


def bar(fill, stroke, w=600, h=80, glow=None):
    inset = h * 0.5
    d = f"M{inset} 4 L{w-inset} 4 L{w-6} {h/2} L{w-inset} {h-4} L{inset} {h-4} L6 {h/2} Z"
    extra = f"<path d='{d}' fill='none' stroke='{glow}' stroke-width='2' opacity='0.7' transform='translate(0,0)'/>" if glow else ""
    return f"<line x1='0' y1='{h/2}' x2='{w}' y2='{h/2}' stroke='{stroke}' stroke-width='3'/><path d='{d}' fill='{fill}' stroke='{stroke}' stroke-width='4'/>{extra}"


def game_parts():
    render("images/mainQuestion.png", 1200, 200, bar(DARK, GOLD, 1200, 200))
    for name, fill, stroke in [("options", DARK, GOLD), ("questiona", DARK, GOLD), ("correct", GREEN, "#B9F0CF"),
                               ("wrong", RED, "#FFC9C9"), ("selectedFame", SELECTED, "#B9D3FF"),
                               ]:
        render(f"images/{name}.png", 600, 80, bar(fill, stroke))
    row_pictures()
    # prize ladder rungs
    def rung(fill, stroke, mark=""):
        return f"<rect x='3' y='3' width='394' height='54' rx='27' fill='{fill}' stroke='{stroke}' stroke-width='4'/>{mark}"
    render("images/amounts.png", 400, 60, rung(DARK, "#5FA8A3"))
    render("images/bigAmount.png", 400, 60, rung(DARK, GOLD, f"<circle cx='30' cy='30' r='9' fill='{GOLD}'/>"))
    render("images/million.png", 400, 60, rung("url(#gold)", "#FFF1C9", f"<text x='200' y='41' {FONT} font-size='28' font-weight='800' text-anchor='middle' fill='{DARK}'>&#8358; 1,000,000</text>"))
    render("images/correct_answer.png", 400, 60, rung(ORANGE, "#FFE0B8"))
    render("images/useds.png", 400, 60, rung("#3E6F6C", "#8DB9B6", f"<path d='M22 31 l8 8 l16 -18' fill='none' stroke='#FFFFFF' stroke-width='5' stroke-linecap='round'/>"))
    dial()
    render("images/take.png", 240, 90, f"<rect x='4' y='4' width='232' height='82' rx='41' fill='url(#gold)' stroke='{DARK}' stroke-width='4'/><text x='120' y='58' {FONT} font-size='32' font-weight='800' text-anchor='middle' fill='{DARK}'>&#8358; TAKE</text>")


# The countdown's dial: drawn at twice the 150 x 90 of its box, with the window that
# holds the number at the top centre. CountdownDial (src/widgets/views) knows both
# figures: change them together.
DIAL_SIZE = (300, 180)
DIAL_WINDOW = (30, 14, 240, 110)  # x, y, width, height


def dial():
    w, h = DIAL_SIZE
    x, y, ww, wh = DIAL_WINDOW
    ticks = "".join(f"<circle cx='{cx}' cy='150' r='{7 if cx == w // 2 else 5}' fill='{GOLD if cx == w // 2 else '#5FA8A3'}'/>"
                    for cx in range(70, 231, 20))
    render("images/timers.png", w, h,
           f"<rect x='4' y='4' width='{w - 8}' height='{h - 8}' rx='44' fill='{DARK}' stroke='{GOLD}' stroke-width='8'/>"
           f"<rect x='{x}' y='{y}' width='{ww}' height='{wh}' rx='22' fill='#041F1D' stroke='#5FA8A3' stroke-width='3'/>"
           + ticks)


def row_pictures(w=600, h=80):
    """The answer-row pictures of the Windows Millionaire game mark one place of
    the row: "options_right_*" the first place (the left half), "options_left_*"
    the second (the right half). Hover and correct pictures keep the other place
    plain; a wrong picture leaves it transparent, so that the row's underlay (the
    right answer's correct picture when it is the other place) shows through."""
    halves = {"right": (0, w / 2), "left": (w / 2, w / 2)}
    for state, fill, stroke, other_plain in [("hover", BRAND, "#FFD872", True), ("correct", GREEN, "#B9F0CF", True),
                                             ("wrong", RED, "#FFC9C9", False)]:
        for side, (x, width) in halves.items():
            clip = (f"<clipPath id='half'><rect x='{x}' y='0' width='{width}' height='{h}'/></clipPath>"
                    f"<clipPath id='rest'><rect x='{w / 2 - x}' y='0' width='{w / 2}' height='{h}'/></clipPath>")
            body = f"<defs>{clip}</defs>"
            if other_plain:
                body += f"<g clip-path='url(#rest)'>{bar(DARK, GOLD, w, h)}</g>"
            body += f"<g clip-path='url(#half)'>{bar(fill, stroke, w, h)}</g>"
            render(f"images/options_{side}_{state}.png", w, h, body)


def icon(name, body, size=128, bg_circle=None):
    back = f"<circle cx='64' cy='64' r='62' fill='{bg_circle}'/>" if bg_circle else ""
    render(f"images/{name}", size, size, f"<g transform='scale({size/128})'>{back}{body}</g>")


def logo(colour, q_colour):
    return (f"<circle cx='64' cy='60' r='44' fill='none' stroke='{colour}' stroke-width='14'/>"
            f"<path d='M84 84 L112 114' stroke='{colour}' stroke-width='14' stroke-linecap='round'/>"
            f"<path d='M58 86 C 60 60, 72 40, 92 24 C 88 46, 78 66, 58 86 Z' fill='{q_colour}'/>")


def icons():
    W = "#FFFFFF"
    icon("logoDesign.png", logo(BRAND, BRAND), 512)
    icon("logowhite.png", logo(W, W), 512)
    icon("loginblack.png", logo("#111111", "#111111"), 256)
    icon("5050.png", f"<rect x='4' y='24' width='120' height='80' rx='40' fill='{DARK}' stroke='{GOLD}' stroke-width='5'/><text x='64' y='75' {FONT} font-size='34' font-weight='800' text-anchor='middle' fill='{W}'>50:50</text>")
    icon("2.png", f"<rect x='4' y='24' width='120' height='80' rx='40' fill='{DARK}' stroke='{GOLD}' stroke-width='5'/>"
         + "".join(f"<rect x='{x}' y='{92-hgt}' width='12' height='{hgt}' rx='2' fill='{W}'/>" for x, hgt in [(34, 22), (52, 42), (70, 30), (88, 14)]))
    icon("3.png", f"<rect x='4' y='24' width='120' height='80' rx='40' fill='{DARK}' stroke='{GOLD}' stroke-width='5'/>"
         f"<path d='M48 44 c-6 4 -6 10 -2 18 c4 8 10 16 18 20 c8 4 12 2 16 -4 l-8 -8 c-3 2 -6 3 -9 0 c-3 -3 -6 -7 -7 -10 c-1 -3 1 -6 4 -8 Z' fill='{W}'/>")
    icon("check.png", f"<path d='M36 66 l20 20 l38 -42' fill='none' stroke='{W}' stroke-width='12' stroke-linecap='round' stroke-linejoin='round'/>", 128, GREEN)
    icon("close.png", f"<path d='M42 42 L86 86 M86 42 L42 86' stroke='{W}' stroke-width='12' stroke-linecap='round'/>", 128, RED)
    icon("info.png", f"<circle cx='64' cy='38' r='8' fill='{W}'/><rect x='57' y='54' width='14' height='42' rx='7' fill='{W}'/>", 128, BRAND)
    # A failure: a white "!" on red (the "i" of info.png stands upside down).
    icon("error.png", f"<rect x='57' y='30' width='14' height='46' rx='7' fill='{W}'/><circle cx='64' cy='94' r='8' fill='{W}'/>", 128, RED)
    icon("ic_trophy.png", f"<path d='M36 18 H92 V52 C92 70 80 80 64 80 C48 80 36 70 36 52 Z' fill='{BRAND}'/>"
         f"<path d='M36 28 H18 C18 48 26 58 40 60 M92 28 H110 C110 48 102 58 88 60' fill='none' stroke='{BRAND}' stroke-width='8'/>"
         f"<rect x='56' y='78' width='16' height='18' fill='{BRAND}'/><rect x='38' y='96' width='52' height='14' rx='4' fill='{BRAND}'/>")
    icon("ic_bell.png", f"<path d='M64 16 C 42 16 34 34 34 52 V74 L22 92 H106 L94 74 V52 C94 34 86 16 64 16 Z' fill='{GOLD}'/><circle cx='64' cy='102' r='10' fill='{GOLD}'/>")
    icon("ic_camera.png", f"<rect x='14' y='36' width='100' height='70' rx='12' fill='{W}'/><rect x='44' y='24' width='40' height='18' rx='5' fill='{W}'/><circle cx='64' cy='71' r='20' fill='{BRAND}'/><circle cx='64' cy='71' r='11' fill='{W}'/>")
    icon("ic_del.png", f"<path d='M44 44 L84 84 M84 44 L44 84' stroke='{W}' stroke-width='12' stroke-linecap='round'/>", 128, RED)
    icon("ic_edit.png", f"<path d='M24 104 L30 80 L86 24 L104 42 L48 98 Z' fill='{W}'/><path d='M78 32 L96 50' stroke='{BRAND}' stroke-width='5'/>")
    icon("ic_home.png", f"<path d='M64 20 L112 60 H98 V108 H74 V80 H54 V108 H30 V60 H16 Z' fill='{W}'/>")
    # The ribbons hang behind the medal.
    icon("ic_icons.png", f"<path d='M44 88 L34 120 L50 112 L58 124 L64 94 M84 88 L94 120 L78 112 L70 124 L64 94' fill='{RIBBON}' stroke='#FFFFFF' stroke-width='5' stroke-linejoin='round'/>"
         f"<circle cx='64' cy='56' r='38' fill='url(#gold)' stroke='#C98A12' stroke-width='5'/><path d='M64 34 l7 14 l15 2 l-11 10 l3 15 l-14 -7 l-14 7 l3 -15 l-11 -10 l15 -2 Z' fill='#FFFFFF'/>")
    icon("ic_location.png", f"<path d='M64 12 C 40 12 26 30 26 50 C 26 78 64 116 64 116 C 64 116 102 78 102 50 C 102 30 88 12 64 12 Z' fill='{BRAND}'/><circle cx='64' cy='50' r='14' fill='{W}'/>")
    icon("ic_mail.png", f"<rect x='14' y='30' width='100' height='70' rx='10' fill='{BRAND}'/><path d='M18 36 L64 72 L110 36' fill='none' stroke='{W}' stroke-width='7'/>")
    icon("ic_mobile.png", f"<rect x='36' y='10' width='56' height='108' rx='10' fill='{BRAND}'/><rect x='44' y='24' width='40' height='72' fill='{W}'/><circle cx='64' cy='106' r='5' fill='{W}'/>")
    icon("ic_profile_contact.png", f"<path d='M40 28 c-10 6 -10 16 -4 28 c6 12 16 26 30 34 c12 6 20 4 26 -6 l-14 -14 c-5 4 -10 5 -15 0 c-5 -5 -10 -12 -12 -17 c-2 -5 2 -10 7 -13 Z' fill='{BRAND}'/>")
    person = lambda c, bgc: (f"<circle cx='64' cy='64' r='62' fill='{bgc}'/><circle cx='64' cy='48' r='22' fill='{c}'/><path d='M22 108 C 28 80 46 74 64 74 C 82 74 100 80 106 108 Z' fill='{c}'/>")
    icon("ic_profile_user.png", f"<circle cx='64' cy='44' r='24' fill='{BRAND}'/><path d='M20 116 C 26 84 46 76 64 76 C 82 76 102 84 108 116 Z' fill='{BRAND}'/>")
    icon("ic_user_default.png", person(W, "#7FB3AF"), 256)
    icon("ic_user_dummy.png", person(BRAND, LIGHT), 128)
    icon("level_lock.png", f"<rect x='26' y='56' width='76' height='60' rx='10' fill='{BRAND}'/><path d='M42 56 V40 C 42 26 52 18 64 18 C 76 18 86 26 86 40 V56' fill='none' stroke='{BRAND}' stroke-width='10'/><circle cx='64' cy='82' r='8' fill='{GOLD}'/><rect x='60' y='84' width='8' height='18' fill='{GOLD}'/>")
    icon("naira.png", f"<text x='64' y='98' {FONT} font-size='96' font-weight='800' text-anchor='middle' fill='{BRAND}'>&#8358;</text>")
    icon("no-internet.png", f"<path d='M14 50 C 44 20 84 20 114 50' fill='none' stroke='{W}' stroke-width='10' stroke-linecap='round'/><path d='M32 70 C 52 50 76 50 96 70' fill='none' stroke='{W}' stroke-width='10' stroke-linecap='round'/><circle cx='64' cy='96' r='10' fill='{W}'/><path d='M24 20 L104 112' stroke='{RED}' stroke-width='10' stroke-linecap='round'/>")
    icon("refresh.png", f"<rect x='4' y='24' width='120' height='80' rx='40' fill='{DARK}' stroke='{GOLD}' stroke-width='5'/><path d='M84 52 A 22 22 0 1 0 86 72' fill='none' stroke='{W}' stroke-width='7' stroke-linecap='round'/><path d='M74 42 L90 44 L86 60 Z' fill='{W}'/>")
    icon("right_arrow.png", f"<circle cx='64' cy='64' r='56' fill='{W}' opacity='0.25'/><path d='M40 64 H90 M70 42 L92 64 L70 86' fill='none' stroke='{W}' stroke-width='10' stroke-linecap='round' stroke-linejoin='round'/>")


def vectors():
    W = "#FFFFFF"
    render("images/svg/game.svg", 96, 96, f"<rect x='8' y='26' width='80' height='48' rx='24' fill='{BRAND}'/><path d='M24 50 h16 M32 42 v16' stroke='{W}' stroke-width='5' stroke-linecap='round'/><circle cx='62' cy='46' r='5' fill='{GOLD}'/><circle cx='72' cy='56' r='5' fill='{GOLD}'/>")
    render("images/svg/competition.svg", 96, 96, f"<path d='M28 14 H68 V40 C68 54 58 62 48 62 C38 62 28 54 28 40 Z' fill='{GOLD}'/><path d='M28 22 H14 C14 38 20 44 30 46 M68 22 H82 C82 38 76 44 66 46' fill='none' stroke='{GOLD}' stroke-width='6'/><rect x='42' y='62' width='12' height='12' fill='{BRAND}'/><rect x='28' y='74' width='40' height='10' rx='3' fill='{BRAND}'/>")
    render("images/svg/exam_icon.svg", 96, 96, f"<rect x='18' y='10' width='60' height='76' rx='8' fill='{BRAND}'/><path d='M30 30 h36 M30 44 h36 M30 58 h20' stroke='{W}' stroke-width='5' stroke-linecap='round'/><circle cx='68' cy='70' r='14' fill='{GOLD}'/><path d='M62 70 l5 5 l9 -10' fill='none' stroke='{W}' stroke-width='4'/>")
    render("images/svg/graph.svg", 96, 96, f"<path d='M12 84 H86 M12 84 V12' stroke='{BRAND}' stroke-width='5' stroke-linecap='round'/><rect x='22' y='54' width='12' height='26' fill='{BRAND}'/><rect x='42' y='38' width='12' height='42' fill='{BRAND}'/><rect x='62' y='22' width='12' height='58' fill='{GOLD}'/><path d='M18 46 L40 30 L58 36 L82 14' fill='none' stroke='{GOLD}' stroke-width='4'/>")


ADVERTS = [
    ("1678653028", "Practise offline", "Thousands of questions for JSS, SSS, WAEC, NECO and JAMB", BRAND),
    ("1678653059", "Become a millionaire", "Fifteen questions, three lifelines, one ladder to the top", DARK),
    ("1678653076", "Sixty seconds of Fame", "Answer as many as you can before the clock runs out", "#165F7A"),
    ("1678653096", "Join a contest", "Compete with students across Nigeria for great prizes", BRAND),
    ("1678653110", "Spelling Bee", "Hear the word, spell it, and score letter by letter", "#5A3F0F"),
    ("1678653124", "Know your progress", "Your scores and speed in every subject, at a glance", DARK),
    ("1678653141", "Ready for WAEC?", "Past-question style practice in every senior subject", "#165F7A"),
    ("1678653156", "Learn every day", "A little practice each day builds great results", BRAND),
]


def adverts():
    for stem, title, line, colour in ADVERTS:
        body = (f"<rect width='1200' height='675' fill='{colour}'/>" + dots(1200, 675, "#FFFFFF", 0.06)
                + f"<circle cx='1030' cy='150' r='230' fill='{GOLD}' opacity='0.18'/><circle cx='1080' cy='560' r='160' fill='#FFFFFF' opacity='0.06'/>"
                + f"<g transform='translate(80,90) scale(1.3)'>{logo('#FFFFFF', '#FFFFFF')}</g>"
                + f"<text x='80' y='380' {FONT} font-size='80' font-weight='800' fill='#FFFFFF'>{title}</text>"
                + f"<text x='80' y='450' {FONT} font-size='34' fill='#E6F2F1'>{line}</text>"
                + f"<rect x='80' y='510' width='260' height='70' rx='35' fill='{GOLD}'/><text x='210' y='556' {FONT} font-size='30' font-weight='700' text-anchor='middle' fill='{DARK}'>Quillmere</text>")
        render(f"advert/{stem}.jpg", 1200, 675, body)


def service_pictures():
    """The local service's demo data: its two adverts, each with its own message, and
    the demo students' profile pictures (shapes on a colour, no text)."""
    W = "#FFFFFF"
    # The carousel fills a box between about 1:1 and 3:2 (it scales to cover) and lays
    # its caption over the lowest eighth: the message stands in the middle, inside
    # x 150-750 and above y 500, and only the ground reaches the edges.
    calendar = (f"<rect x='640' y='120' width='240' height='230' rx='22' fill='{W}'/>"
                f"<rect x='640' y='120' width='240' height='56' rx='22' fill='{GOLD}'/><rect x='640' y='150' width='240' height='26' fill='{GOLD}'/>"
                f"<rect x='690' y='100' width='16' height='44' rx='8' fill='{DARK}'/><rect x='814' y='100' width='16' height='44' rx='8' fill='{DARK}'/>"
                + "".join(f"<rect x='{664 + c * 48}' y='{196 + r * 46}' width='34' height='32' rx='6' fill='{BRAND if (r * 4 + c) < 9 else LIGHT}'/>"
                          for r in range(3) for c in range(4))
                + f"<circle cx='860' cy='340' r='46' fill='{GREEN}' stroke='{W}' stroke-width='6'/>"
                  f"<path d='M838 340 l16 16 l28 -30' fill='none' stroke='{W}' stroke-width='10' stroke-linecap='round' stroke-linejoin='round'/>")
    trophy = (f"<path d='M680 120 H840 V210 C840 262 806 290 760 290 C714 290 680 262 680 210 Z' fill='url(#gold)'/>"
              f"<path d='M680 146 H632 C632 206 654 232 692 238 M840 146 H888 C888 206 866 232 828 238' fill='none' stroke='{GOLD}' stroke-width='16'/>"
              f"<rect x='742' y='288' width='36' height='44' fill='{GOLD}'/><rect x='696' y='330' width='128' height='34' rx='8' fill='{W}'/>"
              f"<path d='M760 160 l13 26 l29 4 l-21 20 l5 29 l-26 -14 l-26 14 l5 -29 l-21 -20 l29 -4 Z' fill='{W}'/>"
              f"<rect x='820' y='84' width='96' height='40' rx='20' fill='{RED}'/><circle cx='842' cy='104' r='7' fill='{W}'/>"
              f"<text x='884' y='113' {FONT} font-size='24' font-weight='800' text-anchor='middle' fill='{W}'>LIVE</text>")
    # (picture, its top-left corner and its centre x in its own drawing)
    adverts = [("advert1.jpg", "Practice every day", ["Millionaire and Fame in every subject", "of your class, even offline"],
                "Start practising", calendar, 100, 773),
               ("advert2.jpg", "Join the live contest", ["Five subjects against the clock:", "climb the leaderboard, win prizes"],
                "Play now", trophy, 84, 770)]
    for name, title, lines, button, picture, top, centre in adverts:
        scale = 0.6
        body = ("<rect width='900' height='600' fill='url(#g)'/>" + dots(900, 600, W, 0.06)
                + f"<circle cx='780' cy='80' r='240' fill='{GOLD}' opacity='0.10'/><circle cx='110' cy='560' r='200' fill='{W}' opacity='0.05'/>"
                + f"<g transform='translate(356,34) scale(0.36)'>{logo(W, W)}</g>"
                + f"<text x='408' y='68' {FONT} font-size='24' font-weight='700' fill='{W}'>Quillmere</text>"
                + f"<g transform='translate({450 - scale * centre:.1f},{104 - scale * top:.1f}) scale({scale})'>{picture}</g>"
                + f"<text x='450' y='340' {FONT} font-size='46' font-weight='800' text-anchor='middle' fill='{W}'>{title}</text>"
                + "".join(f"<text x='450' y='{382 + 32 * i}' {FONT} font-size='24' text-anchor='middle' fill='{LIGHT}'>{line}</text>"
                          for i, line in enumerate(lines))
                + f"<rect x='330' y='440' width='240' height='54' rx='27' fill='{GOLD}'/>"
                + f"<text x='450' y='475' {FONT} font-size='23' font-weight='700' text-anchor='middle' fill='{DARK}'>{button}</text>")
        render(name, 900, 600, body, root=SERVICE, quality=80)
    # The profile pictures lie behind the student's name and e-mail in the phone drawer's
    # header (cropped to a wide strip, the texts at its lower left): they carry no text,
    # only soft shapes in the upper half over a ground that darkens towards the bottom.
    for name, colour, shade, accent in [("demo_101.png", BRAND, DARK, GOLD), ("demo_102.png", "#1F4E9E", "#12306A", "#7FB2FF")]:
        render(name, 240, 240,
               f"<defs><linearGradient id='shade' x1='0' y1='0' x2='0' y2='1'>"
               f"<stop offset='0' stop-color='{colour}'/><stop offset='1' stop-color='{shade}'/></linearGradient></defs>"
               f"<rect width='240' height='240' fill='url(#shade)'/>"
               f"<circle cx='196' cy='40' r='92' fill='#FFFFFF' opacity='0.08'/>"
               f"<circle cx='44' cy='20' r='54' fill='#FFFFFF' opacity='0.05'/>"
               f"<circle cx='168' cy='72' r='26' fill='{accent}' opacity='0.35'/>"
               f"<path d='M0 150 C60 120 120 170 240 126 V240 H0 Z' fill='#000000' opacity='0.12'/>",
               root=SERVICE)

if __name__ == "__main__":
    backgrounds()
    game_parts()
    icons()
    vectors()
    adverts()
    service_pictures()
