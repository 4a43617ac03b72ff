// SPDX-License-Identifier: MIT
// The embedded pictures: that each loads from its resource path with the size
// and colour depth the window relies on, and the transparency each one has.
#include "resources/Pictures.h"
#include "resources/ResourcePath.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const QColor Olive(128, 128, 0);

// Bits per pixel as stored in the file: a BMP's biBitCount, or a palette
// PNG's bit depth.
int StoredBitsPerPixel(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(32);
    if (head.startsWith("BM") && head.size() >= 30)
        return quint8(head[28]) | quint8(head[29]) << 8;
    if (head.startsWith("\x89PNG") && head.size() >= 26 && head[25] == 3) // palette
        return quint8(head[24]);
    return -1;
}

QSet<QRgb> ColoursIn(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) & RGB_MASK);
    return colours;
}

QSet<QRgb> Rgbs(std::initializer_list<QColor> colours)
{
    QSet<QRgb> set;
    for (const QColor &c : colours)
        set.insert(c.rgb() & RGB_MASK);
    return set;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void loadsWithSizeAndDepth_data();
    void loadsWithSizeAndDepth();
    void iconIsTransparentAroundTheDie();
    void iconFileMatchesTheEmbeddedIcon();
    void glyphStripIsOliveWithTheTwoMarks();
};

void TestResources::loadsWithSizeAndDepth_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("storedBits");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("colourCount");
    QTest::addColumn<bool>("hasAlpha");

    QTest::newRow("icon") << ResourcePath(Pictures::Icon) << QSize(32, 32) << 4
                          << QImage::Format_Indexed8 << 16 << true;
    QTest::newRow("logo") << ResourcePath(Pictures::Logo) << QSize(64, 64) << 4
                          << QImage::Format_Indexed8 << 16 << false;
    QTest::newRow("glyph strip") << ResourcePath(Pictures::GlyphStrip) << QSize(36, 18) << 24
                                 << QImage::Format_RGB32 << 0 << false;
}

void TestResources::loadsWithSizeAndDepth()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, storedBits);
    QFETCH(QImage::Format, format);
    QFETCH(int, colourCount);
    QFETCH(bool, hasAlpha);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QCOMPARE(StoredBitsPerPixel(path), storedBits);
    QCOMPARE(image.format(), format);
    QCOMPARE(image.colorCount(), colourCount);
    QCOMPARE(image.hasAlphaChannel(), hasAlpha);
}

void TestResources::iconIsTransparentAroundTheDie()
{
    const QImage icon(ResourcePath(Pictures::Icon));
    QVERIFY(!icon.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // One point on each face of the die (top, front left, front right) and
    // one on the characters above it.
    for (const QPoint onDie : {QPoint(12, 13), QPoint(9, 22), QPoint(19, 24), QPoint(15, 22)})
        QCOMPARE(qAlpha(icon.pixel(onDie)), 255);
    QCOMPARE(icon.pixelColor(9, 22), QColor(255, 0, 0));
    QCOMPARE(icon.pixelColor(19, 24), QColor(128, 0, 0));

    // The mask is all or nothing: every pixel is either clear or opaque.
    QSet<int> alphas;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            alphas.insert(qAlpha(icon.pixel(x, y)));
    QCOMPARE(alphas, QSet<int>({0, 255}));

    const QIcon windowIcon(ResourcePath(Pictures::Icon));
    QCOMPARE(windowIcon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

void TestResources::iconFileMatchesTheEmbeddedIcon()
{
    const QImage ico(QStringLiteral(NUMGEN_ICO_FILE));
    QVERIFY2(!ico.isNull(), "the ico image plugin should read mainicon.ico");
    const QImage png(ResourcePath(Pictures::Icon));
    // Premultiplied, so that the colour under a clear pixel does not count:
    // the icon file keeps black there, the PNG its transparent palette entry.
    QCOMPARE(ico.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestResources::glyphStripIsOliveWithTheTwoMarks()
{
    const QImage strip(ResourcePath(Pictures::GlyphStrip));
    QVERIFY(!strip.isNull());
    QCOMPARE(strip.pixelColor(0, 0), Olive);
    QCOMPARE(strip.pixelColor(18, 0), Olive);
    QCOMPARE(strip.pixelColor(35, 17), Olive);

    // Each image uses its own colours only, and every one of them: the
    // buttons take olive alone as transparent.
    const QSet<QRgb> enabled = ColoursIn(strip, QRect(0, 0, 18, 18));
    QCOMPARE(enabled, Rgbs({Olive, QColor(0, 128, 0), QColor(0, 255, 0), QColor(0, 0, 128)}));
    const QSet<QRgb> disabled = ColoursIn(strip, QRect(18, 0, 18, 18));
    QCOMPARE(disabled, Rgbs({Olive, QColor(128, 128, 128), QColor(255, 255, 255)}));
}

QTEST_MAIN(TestResources)
#include "tests/resources/tst_resources.moc"
