#include "GraphNodeFrame.h"

#include "SceneGraphPieces.h"
#include "ThreadHandover.h"

#include <QHash>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGGeometryNode>
#include <QtMath>
#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

GraphNodeFrame::GraphNodeFrame(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    zem::handoverRelease(this);
}

template <typename T>
bool GraphNodeFrame::change(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    zem::handoverRelease(this);
    update();
    return true;
}

void GraphNodeFrame::setColor(const QColor &color)
{
    if (change(m_color, color))
        emit colorChanged();
}

void GraphNodeFrame::setBarColor(const QColor &color)
{
    if (change(m_barColor, color))
        emit barColorChanged();
}

void GraphNodeFrame::setBarHeight(qreal height)
{
    if (change(m_barHeight, height))
        emit barHeightChanged();
}

void GraphNodeFrame::setRadius(qreal radius)
{
    if (change(m_radius, radius))
        emit radiusChanged();
}

void GraphNodeFrame::setSquareBarCorners(bool square)
{
    if (change(m_squareBarCorners, square))
        emit squareBarCornersChanged();
}

namespace {

struct Icon
{
    QImage image;
    QRect content;
};

// The pixels whose alpha is not 0, one pixel wider on every side, within the image.
QRect opaquePart(const QImage &image)
{
    QRect part;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0)
                part |= QRect(x, y, 1, 1);
    }
    return part.adjusted(-1, -1, 1, 1) & image.rect();
}

// Each icon file read once (GUI thread).
Icon iconOf(const QUrl &url)
{
    static QHash<QUrl, Icon> icons;
    const auto it = icons.constFind(url);
    if (it != icons.constEnd())
        return *it;
    Icon icon;
    icon.image = QImage(QQmlFile::urlToLocalFileOrQrc(url));
    icon.content = opaquePart(icon.image);
    icons.insert(url, icon);
    return icon;
}

// One texture an icon and window, made and deleted on the window's render thread; the lock
// guards the map of windows, which several render threads share.
class IconTextures
{
public:
    static QSGTexture *texture(QQuickWindow *window, const QUrl &url, const QImage &image)
    {
        const std::lock_guard lock(s_lock);
        auto windowIt = s_textures.find(window);
        if (windowIt == s_textures.end()) {
            windowIt = s_textures.insert(window, {});
            QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, [window] { drop(window); },
                             Qt::DirectConnection);
        }
        QSGTexture *&texture = (*windowIt)[url];
        if (!texture)
            texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        return texture;
    }

private:
    static void drop(QQuickWindow *window)
    {
        const std::lock_guard lock(s_lock);
        const QHash<QUrl, QSGTexture *> textures = s_textures.take(window);
        for (QSGTexture *texture : textures)
            delete texture;
    }

    static inline std::mutex s_lock;
    static inline QHash<QQuickWindow *, QHash<QUrl, QSGTexture *>> s_textures;
};

} // namespace

void GraphNodeFrame::setIcon(const QUrl &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    const Icon read = icon.isEmpty() ? Icon() : iconOf(icon);
    m_iconImage = read.image;
    m_iconContent = read.content;
    zem::handoverRelease(this);
    update();
    emit iconChanged();
}

void GraphNodeFrame::setIconSize(qreal size)
{
    if (change(m_iconSize, size))
        emit iconSizeChanged();
}

void GraphNodeFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

namespace {

constexpr int kCornerSteps = 8;

QPointF onArc(QPointF centre, QPointF direction, qreal radius, int step)
{
    const qreal angle = M_PI_2 * step / kCornerSteps;
    return centre + QPointF(direction.x() * radius * std::cos(angle), direction.y() * radius * std::sin(angle));
}

// The quarter disc of `radius` about `centre` towards `direction`, as the corners cut it.
void addQuarter(zem::sg::FlatTriangles &triangles, QPointF centre, QPointF direction, qreal radius)
{
    for (int i = 0; i < kCornerSteps; ++i)
        triangles.triangle(centre, onArc(centre, direction, radius, i), onArc(centre, direction, radius, i + 1));
}

// A circle about a corner's centre with the colour on it.
struct Band
{
    qreal radius;
    QColor color;
    qreal alpha;
};

// The smoothed edge of one half of a rounded corner (steps `first` to `first` + half the
// steps): strips between the bands' circles, the colour running from one to the next. Its
// bounds stay near the edge, clear of what lies inside the corner (the bar's icon).
void cornerEdge(QSGGeometryNode *node, QPointF centre, QPointF direction, const std::vector<Band> &bands, int first)
{
    constexpr int kHalf = kCornerSteps / 2;
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;
    for (const Band &band : bands)
        for (int i = first; i <= first + kHalf; ++i)
            vertices.push_back(zem::sg::colouredVertex(onArc(centre, direction, std::max(0.0, band.radius), i), band.color, band.alpha));
    for (size_t b = 0; b + 1 < bands.size(); ++b) {
        const quint16 inner = quint16(b * (kHalf + 1));
        const quint16 next = quint16(inner + kHalf + 1);
        for (int i = 0; i < kHalf; ++i)
            indices.insert(indices.end(), {quint16(inner + i), quint16(next + i), quint16(inner + i + 1),
                                           quint16(inner + i + 1), quint16(next + i), quint16(next + i + 1)});
    }
    QSGGeometry *g = node->geometry();
    g->allocate(int(vertices.size()), int(indices.size()));
    std::copy(vertices.begin(), vertices.end(), g->vertexDataAsColoredPoint2D());
    std::copy(indices.begin(), indices.end(), g->indexDataAsUShort());
    node->markDirty(QSGNode::DirtyGeometry);
}

constexpr int kEdgeNodes = 8;

} // namespace

// The children: the bar's colour and the box's colour (opaque, with the corners' insides), the
// smoothed edges of the four corners (top left, top right, bottom left, bottom right; two halves
// each), then the icon while there is one.
QSGNode *GraphNodeFrame::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The render thread reads the state the GUI thread wrote before it waited for the sync.
    zem::handoverAcquire(this);
    QSGNode *root = old;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(zem::sg::flatColorNode(m_barColor));
        root->appendChildNode(zem::sg::flatColorNode(m_color));
        for (int i = 0; i < kEdgeNodes; ++i)
            root->appendChildNode(zem::sg::vertexColorNode());
    }
    auto *bar = static_cast<QSGGeometryNode *>(root->childAtIndex(0));
    auto *box = static_cast<QSGGeometryNode *>(root->childAtIndex(1));
    zem::sg::setFlatColor(bar, m_barColor);
    zem::sg::setFlatColor(box, m_color);

    const qreal w = width();
    const qreal h = height();
    const qreal r = std::clamp(m_radius, 0.0, std::min(w, h) / 2);
    const qreal barH = std::clamp(m_barHeight, 0.0, h);
    // The bar reaches the bottom, or its lower corners are rounded: then it is all the frame shows
    // of the box there, and the box below it carries the border.
    const bool boxBelow = h > barH;
    const bool barRoundedBelow = !m_squareBarCorners || !boxBelow;
    zem::sg::FlatTriangles barParts;
    zem::sg::FlatTriangles boxParts;
    barParts.rect(QRectF(r, 0, w - 2 * r, r));
    if (barRoundedBelow) {
        barParts.rect(QRectF(0, r, w, std::max(0.0, barH - 2 * r)));
        barParts.rect(QRectF(r, std::max(r, barH - r), w - 2 * r, std::min(r, barH - r)));
    } else {
        barParts.rect(QRectF(0, r, w, barH - r));
    }
    if (boxBelow) {
        const qreal top = barRoundedBelow ? std::max(r, barH) : barH;
        // The border's sides and bottom, in the bar's colour, around the box.
        barParts.rect(QRectF(0, top, 1, h - r - top));
        barParts.rect(QRectF(w - 1, top, 1, h - r - top));
        barParts.rect(QRectF(r, h - 1, w - 2 * r, 1));
        boxParts.rect(QRectF(1, top, w - 2, h - r - top));
        boxParts.rect(QRectF(r, h - r, w - 2 * r, r - 1));
        if (barRoundedBelow && barH > r) {
            // Beside the bar's rounded lower corners (no kind has them over content) the box
            // shows, bordered; the bar's corner there is left square.
            barParts.rect(QRectF(0, barH - r, 1, r));
            barParts.rect(QRectF(w - 1, barH - r, 1, r));
            boxParts.rect(QRectF(1, barH - r, r - 1, r));
            boxParts.rect(QRectF(w - r, barH - r, r - 1, r));
        }
    }

    // Each corner as a smoothed rounded rectangle's: solid to half a pixel inside the arc, then
    // fading out over a pixel; a bordered corner runs from the box's colour to the border's
    // over the pixel inside that.
    struct Corner
    {
        QPointF centre;
        QPointF direction;
        bool bordered;
    };
    const bool borderedBelow = boxBelow;
    const std::array<Corner, 4> corners{Corner{QPointF(r, r), QPointF(-1, -1), false},
                                        Corner{QPointF(w - r, r), QPointF(1, -1), false},
                                        Corner{QPointF(r, h - r), QPointF(-1, 1), borderedBelow},
                                        Corner{QPointF(w - r, h - r), QPointF(1, 1), borderedBelow}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner &c = corners[i];
        std::vector<Band> bands;
        if (c.bordered) {
            addQuarter(boxParts, c.centre, c.direction, r - 1.5);
            bands = {{r - 1.5, m_color, 1}, {r - 0.5, m_barColor, 1}, {r + 0.5, m_barColor, 0}};
        } else {
            addQuarter(barParts, c.centre, c.direction, r - 0.5);
            bands = {{r - 0.5, m_barColor, 1}, {r + 0.5, m_barColor, 0}};
        }
        cornerEdge(static_cast<QSGGeometryNode *>(root->childAtIndex(int(2 + 2 * i))), c.centre, c.direction, bands, 0);
        cornerEdge(static_cast<QSGGeometryNode *>(root->childAtIndex(int(3 + 2 * i))), c.centre, c.direction, bands,
                   kCornerSteps / 2);
    }
    barParts.fill(bar);
    boxParts.fill(box);

    auto *iconNode = root->childCount() > 2 + kEdgeNodes ? static_cast<QSGImageNode *>(root->childAtIndex(2 + kEdgeNodes)) : nullptr;
    if (m_iconImage.isNull() || m_iconContent.isEmpty() || !window()) {
        if (iconNode) {
            root->removeChildNode(iconNode);
            delete iconNode;
        }
        return root;
    }
    if (!iconNode) {
        iconNode = window()->createImageNode();
        iconNode->setFiltering(QSGTexture::Linear);
        iconNode->setOwnsTexture(false);
        root->appendChildNode(iconNode);
    }
    QSGTexture *texture = IconTextures::texture(window(), m_icon, m_iconImage);
    if (iconNode->texture() != texture)
        iconNode->setTexture(texture);
    // Fitted into the square, centred, as a fitted image is.
    const QSizeF fitted = QSizeF(m_iconImage.size()).scaled(m_iconSize, m_iconSize, Qt::KeepAspectRatio);
    const qreal scale = fitted.width() / m_iconImage.width();
    const QPointF corner((m_iconSize - fitted.width()) / 2, (m_iconSize - fitted.height()) / 2);
    iconNode->setRect(QRectF(corner + QPointF(m_iconContent.topLeft()) * scale, QSizeF(m_iconContent.size()) * scale));
    iconNode->setSourceRect(QRectF(m_iconContent));
    return root;
}
