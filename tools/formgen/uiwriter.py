"""Small object model that writes Qt Designer (.ui) XML.

The main window's form is large and very regular, so it is described in
formgen.py as nested calls of the helpers below and written out as a .ui file
that Qt Designer can open and edit. uic creates objects in the order in which
they appear in the XML and applies properties in XML order, so both orders are
kept exactly as the helpers are called (properties are sorted into the order
Designer itself writes them, which puts ranges before values).
"""

from xml.sax.saxutils import escape, quoteattr

QT_MAX = 16777215


# --------------------------------------------------------------------------
# Properties
# --------------------------------------------------------------------------

# The order in which Designer writes properties (class hierarchy order). uic
# applies them in this order, so minimum/maximum come before value and
# decimals before both.
PROPERTY_ORDER = [
    'enabled', 'geometry', 'sizePolicy', 'minimumSize', 'maximumSize', 'font',
    'focusPolicy', 'toolTip', 'layoutDirection', 'autoFillBackground',
    'styleSheet', 'locale', 'windowTitle',
    'frameShape', 'frameShadow', 'lineWidth',
    'title', 'text', 'textFormat', 'pixmap', 'scaledContents', 'alignment',
    'flat', 'icon', 'iconSize', 'checkable', 'checked',
    'toolButtonStyle', 'autoRaise',
    'keyboardTracking', 'prefix', 'suffix', 'decimals', 'minimum', 'maximum',
    'singleStep', 'pageStep', 'value', 'tracking', 'orientation',
    'tickPosition',
    'sizeAdjustPolicy', 'currentText', 'currentIndex',
    'editTriggers', 'selectionBehavior', 'showGrid', 'textElideMode',
    'widgetResizable',
    'tabLst',
]


class Prop:
    def __init__(self, name, body, stdset=True):
        self.name = name
        self.body = body
        self.stdset = stdset

    def xml(self, ind):
        std = '' if self.stdset else ' stdset="0"'
        return '%s<property name=%s%s>\n%s %s\n%s</property>\n' % (
            ind, quoteattr(self.name), std, ind, self.body, ind)


def _string(value, notr=False):
    attr = ' notr="true"' if notr else ''
    if value == '':
        return '<string%s/>' % attr
    return '<string%s>%s</string>' % (attr, escape(value))


def string(name, value, notr=False):
    return Prop(name, _string(value, notr))


def text(value):
    """A caption, translated in retranslateUi (an empty one becomes QString())."""
    return string('text', value)


def text_notr(value):
    """A text set in setupUi without translation."""
    return string('text', value, notr=True)


def title(value):
    return string('title', value)


def style(value):
    return string('styleSheet', value, notr=True)


def style_tr(value):
    """A style sheet that goes through the translation (as the form has it)."""
    return string('styleSheet', value)


def tooltip(value):
    return string('toolTip', value)


def number(name, value):
    return Prop(name, '<number>%d</number>' % value)


def double(name, value):
    return Prop(name, '<double>%.15f</double>' % value)


def boolean(name, value):
    return Prop(name, '<bool>%s</bool>' % ('true' if value else 'false'))


def enum(name, value):
    return Prop(name, '<enum>%s</enum>' % value)


def qset(name, value):
    return Prop(name, '<set>%s</set>' % value)


def _size(w, h):
    return '<size>\n<width>%d</width>\n<height>%d</height>\n</size>' % (w, h)


def size(name, w, h):
    return Prop(name, _size(w, h))


def minsize(w, h):
    return size('minimumSize', w, h)


def maxsize(w, h):
    return size('maximumSize', w, h)


def iconsize(w, h):
    return size('iconSize', w, h)


def geometry(x, y, w, h):
    return Prop('geometry', '<rect>\n<x>%d</x>\n<y>%d</y>\n<width>%d</width>\n'
                '<height>%d</height>\n</rect>' % (x, y, w, h))


def policy(h, v, hstretch=0, vstretch=0):
    return Prop('sizePolicy',
                '<sizepolicy hsizetype="%s" vsizetype="%s">\n'
                '<horstretch>%d</horstretch>\n<verstretch>%d</verstretch>\n'
                '</sizepolicy>' % (h, v, hstretch, vstretch))


def font(size_pt, weight, family='Calibri'):
    return Prop('font',
                '<font>\n<family>%s</family>\n<pointsize>%d</pointsize>\n'
                '<weight>%d</weight>\n<italic>false</italic>\n'
                '<bold>false</bold>\n</font>' % (escape(family), size_pt, weight))


QRC = '../resources/images.qrc'


def icon(path):
    return Prop('icon', '<iconset resource=%s>\n<normaloff>%s</normaloff>%s'
                '</iconset>' % (quoteattr(QRC), escape(path), escape(path)))


def pixmap(path):
    return Prop('pixmap', '<pixmap resource=%s>%s</pixmap>' % (quoteattr(QRC), escape(path)))


def locale(language, country):
    return Prop('locale', '<locale language="%s" country="%s"/>' % (language, country))


def align(value):
    return qset('alignment', value)


def stringlist(name, values):
    body = '<stringlist>\n%s\n</stringlist>' % '\n'.join(_string(v) for v in values)
    return Prop(name, body, stdset=False)


def autoraise():
    return boolean('autoRaise', True)


def hline():
    return [enum('frameShape', 'QFrame::HLine'), enum('frameShadow', 'QFrame::Sunken')]


class Attr:
    """A table-header attribute (horizontalHeaderVisible and the like)."""

    def __init__(self, name, body):
        self.name = name
        self.body = body

    def xml(self, ind):
        return '%s<attribute name=%s>\n%s %s\n%s</attribute>\n' % (
            ind, quoteattr(self.name), ind, self.body, ind)


def attr_bool(name, value):
    return Attr(name, '<bool>%s</bool>' % ('true' if value else 'false'))


def attr_number(name, value):
    return Attr(name, '<number>%d</number>' % value)


def _flatten(props):
    out = []
    for p in props:
        if p is None:
            continue
        if isinstance(p, (list, tuple)):
            out.extend(_flatten(p))
        else:
            out.append(p)
    return out


def _sorted_props(props):
    rank = {n: i for i, n in enumerate(PROPERTY_ORDER)}
    seen = set()
    for p in props:
        if p.name in seen:
            raise ValueError('property %s given twice' % p.name)
        seen.add(p.name)
        if p.name not in rank:
            raise ValueError('property %s has no place in PROPERTY_ORDER' % p.name)
    return sorted(props, key=lambda p: rank[p.name])


# --------------------------------------------------------------------------
# Tree
# --------------------------------------------------------------------------

class Registry:
    """Keeps object names unique and hands out spacer names."""

    def __init__(self):
        self.names = set()
        self.spacers = {'h': 0, 'v': 0}

    def add(self, name):
        if name in self.names:
            raise ValueError('object name %s used twice' % name)
        self.names.add(name)

    def spacer_name(self, orient):
        self.spacers[orient] += 1
        n = self.spacers[orient]
        base = 'horizontalSpacer' if orient == 'h' else 'verticalSpacer'
        return base if n == 1 else '%s_%d' % (base, n)


class Widget:
    """A widget. `children` are widgets without a layout (stacked pages, the
    scroll area's content); `layout` is the layout set on the widget."""

    def __init__(self, cls, name, *props, layout=None, children=(), items=(),
                 rows=0, columns=(), cells=(), attributes=()):
        self.cls = cls
        self.name = name
        self.props = _sorted_props(_flatten(props))
        self.layout = layout
        self.children = list(children)
        self.items = list(items)          # combo box items (captions)
        self.rows = rows                  # table rows
        self.columns = list(columns)      # table columns: header caption or None
        self.cells = list(cells)          # table items: (row, column, caption)
        self.attributes = list(attributes)

    def register(self, reg):
        reg.add(self.name)
        if self.layout:
            self.layout.register(reg)
        for c in self.children:
            c.register(reg)

    def xml(self, ind, native):
        nat = ' native="true"' if native else ''
        out = '%s<widget class=%s name=%s%s>\n' % (ind, quoteattr(self.cls), quoteattr(self.name), nat)
        inner = ind + ' '
        for p in self.props:
            out += p.xml(inner)
        for a in self.attributes:
            out += a.xml(inner)
        for r in range(self.rows):
            out += '%s<row/>\n' % inner
        for c in self.columns:
            if c is None:
                out += '%s<column/>\n' % inner
            else:
                out += '%s<column>\n%s' % (inner, text(c).xml(inner + ' '))
                out += '%s</column>\n' % inner
        for (r, c, caption) in self.cells:
            out += '%s<item row="%d" column="%d">\n%s%s</item>\n' % (
                inner, r, c, text(caption).xml(inner + ' '), inner)
        for caption in self.items:
            out += '%s<item>\n%s%s</item>\n' % (inner, text(caption).xml(inner + ' '), inner)
        if self.layout:
            out += self.layout.xml(inner)
        for c in self.children:
            out += c.xml(inner, native=(c.cls == 'QWidget'))
        out += '%s</widget>\n' % ind
        return out


class Spacer:
    def __init__(self, w, h, orient='h'):
        self.w = w
        self.h = h
        self.orient = orient
        self.name = None

    def register(self, reg):
        self.name = reg.spacer_name(self.orient)
        reg.add(self.name)

    def xml(self, ind, native=False):
        orient = 'Qt::Horizontal' if self.orient == 'h' else 'Qt::Vertical'
        i = ind + ' '
        return ('%s<spacer name=%s>\n'
                '%s<property name="orientation">\n%s <enum>%s</enum>\n%s</property>\n'
                '%s<property name="sizeHint" stdset="0">\n%s %s\n%s</property>\n'
                '%s</spacer>\n') % (ind, quoteattr(self.name), i, i, orient, i,
                                     i, i, _size(self.w, self.h), i, ind)


def hspacer(w, h):
    return Spacer(w, h, 'h')


def vspacer(w, h):
    return Spacer(w, h, 'v')


class Cell:
    def __init__(self, obj, row, col, rowspan=1, colspan=1):
        self.obj = obj
        self.row = row
        self.col = col
        self.rowspan = rowspan
        self.colspan = colspan


def at(obj, row, col, rowspan=1, colspan=1):
    return Cell(obj, row, col, rowspan, colspan)


UNSET = None


class Layout:
    """A layout. For grids the items are Cells; for boxes plain objects.

    margins: (left, top, right, bottom) with UNSET for a side the form does
    not set, or None for no margin properties at all (the layout defaults).
    """

    def __init__(self, cls, name, items, spacing=None, margins=None,
                 hspacing=None, vspacing=None, stretch=None, rowstretch=None,
                 colstretch=None):
        self.cls = cls
        self.name = name
        self.items = list(items)
        self.spacing = spacing
        self.margins = margins
        self.hspacing = hspacing
        self.vspacing = vspacing
        self.stretch = stretch
        self.rowstretch = rowstretch
        self.colstretch = colstretch
        if cls == 'QGridLayout':
            if any(not isinstance(i, Cell) for i in self.items):
                raise ValueError('%s: grid items need cells' % name)
        elif any(isinstance(i, Cell) for i in self.items):
            raise ValueError('%s: box items take no cells' % name)

    def register(self, reg):
        reg.add(self.name)
        for i in self.items:
            (i.obj if isinstance(i, Cell) else i).register(reg)

    def xml(self, ind):
        extra = ''
        if self.stretch:
            extra += ' stretch="%s"' % ','.join(str(s) for s in self.stretch)
        if self.rowstretch:
            extra += ' rowstretch="%s"' % ','.join(str(s) for s in self.rowstretch)
        if self.colstretch:
            extra += ' columnstretch="%s"' % ','.join(str(s) for s in self.colstretch)
        out = '%s<layout class=%s name=%s%s>\n' % (ind, quoteattr(self.cls), quoteattr(self.name), extra)
        inner = ind + ' '
        if self.spacing is not None:
            out += number('spacing', self.spacing).xml(inner)
        if self.hspacing is not None:
            out += number('horizontalSpacing', self.hspacing).xml(inner)
        if self.vspacing is not None:
            out += number('verticalSpacing', self.vspacing).xml(inner)
        if self.margins is not None:
            for side, value in zip(('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin'),
                                   self.margins):
                if value is not UNSET:
                    out += number(side, value).xml(inner)
        for item in self.items:
            if isinstance(item, Cell):
                span = ''
                if item.rowspan != 1 or item.colspan != 1:
                    span = ' rowspan="%d" colspan="%d"' % (item.rowspan, item.colspan)
                out += '%s<item row="%d" column="%d"%s>\n' % (inner, item.row, item.col, span)
                obj = item.obj
            else:
                out += '%s<item>\n' % inner
                obj = item
            if isinstance(obj, Layout):
                out += obj.xml(inner + ' ')
            else:
                out += obj.xml(inner + ' ', native=(getattr(obj, 'cls', None) == 'QWidget'))
            out += '%s</item>\n' % inner
        out += '%s</layout>\n' % ind
        return out


def hbox(name, items, **kw):
    return Layout('QHBoxLayout', name, items, **kw)


def vbox(name, items, **kw):
    return Layout('QVBoxLayout', name, items, **kw)


def grid(name, items, **kw):
    return Layout('QGridLayout', name, items, **kw)


CUSTOM_WIDGETS = [
    # class, base, header, container
    ('TabBarForm', 'QWidget', 'TabBarForm.h', True),
    ('mQToolButton', 'QToolButton', 'mQToolButton.h', False),
    ('SpinBoxForm', 'QWidget', 'SpinBoxForm.h', False),
    ('QTblWidget', 'QTableWidget', 'QTblWidget.h', False),
    ('CarInfoForm', 'QWidget', 'CarInfoForm.h', False),
    ('QCustomPlot', 'QWidget', 'qcustomplot.h', True),
]


def write_ui(form_class, root, path):
    reg = Registry()
    root.register(reg)
    used = set()

    def collect(obj):
        if isinstance(obj, Widget):
            used.add(obj.cls)
            if obj.layout:
                collect(obj.layout)
            for c in obj.children:
                collect(c)
        elif isinstance(obj, Layout):
            for i in obj.items:
                collect(i.obj if isinstance(i, Cell) else i)

    collect(root)
    out = '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n'
    out += ' <class>%s</class>\n' % form_class
    out += root.xml(' ', native=False)
    out += ' <layoutdefault spacing="6" margin="11"/>\n'
    out += ' <customwidgets>\n'
    for cls, base, header, container in CUSTOM_WIDGETS:
        if cls not in used:
            continue
        out += '  <customwidget>\n   <class>%s</class>\n   <extends>%s</extends>\n' % (cls, base)
        out += '   <header>%s</header>\n' % header
        if container:
            out += '   <container>1</container>\n'
        out += '  </customwidget>\n'
    out += ' </customwidgets>\n'
    out += ' <resources>\n  <include location="%s"/>\n </resources>\n' % QRC
    out += ' <connections/>\n</ui>\n'
    with open(path, 'w', encoding='utf-8') as f:
        f.write(out)
    return reg
