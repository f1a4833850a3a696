// Every mesh the build generates, read back with Qt Quick 3D's own mesh reader: the format
// version Qt 6.4 loads, position and normal attributes, one subset "DefaultMaterial", the
// manifest's bounds, and faces that wind counter-clockwise seen from outside.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector3D>

#include <QtQuick3DUtils/private/qssgmesh_p.h>

#include <cstring>
#include <limits>

namespace {

using QSSGMesh::Mesh;
using QSSGMesh::MeshInternal;

// Allowed difference per axis, in the mesh's own units: 10.005 passes for 10, 10.02 fails.
constexpr float kTolerance = 0.01f;

struct ManifestEntry
{
    QString file;     // generated file
    QString path;     // as the manifest spells it
    QVector3D min, max;
};

// Missing or non-array bounds become (0, 0, 0), because out-of-range elements read as undefined
// and convert to 0; they then show up as a bounds mismatch.
QVector3D vec(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QVector3D(float(a.at(0).toDouble()), float(a.at(1).toDouble()), float(a.at(2).toDouble()));
}

// Walks the manifests and joins their mesh lists into one. Failures are EXPECT because ASSERT
// cannot be used in a function that returns a value; an unreadable manifest is reported, parses to
// an empty object and adds no entries.
std::vector<ManifestEntry> allEntries()
{
    std::vector<ManifestEntry> entries;
    const QDir manifests(QStringLiteral(ZEM_MESH_MANIFEST_DIR));
    for (const QString &name : manifests.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(manifests.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
        const QString folder = doc.value(QStringLiteral("folder")).toString();
        EXPECT_FALSE(folder.isEmpty()) << name.toStdString();
        for (const QJsonValue &m : doc.value(QStringLiteral("meshes")).toArray()) {
            const QJsonObject o = m.toObject();
            const QString path = o.value(QStringLiteral("path")).toString();
            // The disk path is the mesh directory, the manifest's folder and the mesh path, while
            // the bare path is kept for name comparison and messages. ZEM_MESH_DIR must be a
            // string literal, since it is joined with "/" at compile time.
            entries.push_back({QStringLiteral(ZEM_MESH_DIR "/") + folder + u'/' + path, path,
                               vec(o.value(QStringLiteral("min"))), vec(o.value(QStringLiteral("max")))});
        }
    }
    return entries;
}

// Reads three floats at byte vertex * stride + offset: with stride 24 and offset 12, vertex 2
// starts at byte 60. The copy avoids an alignment demand on the buffer. Nothing is range-checked
// here, so the caller must keep vertex below the vertex count.
QVector3D at(const QByteArray &data, quint32 stride, quint32 offset, qsizetype vertex)
{
    float xyz[3];
    std::memcpy(xyz, data.constData() + vertex * stride + offset, sizeof xyz);
    return QVector3D(xyz[0], xyz[1], xyz[2]);
}

void expectNear(const QVector3D &actual, const QVector3D &expected, const std::string &what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], kTolerance) << what << " axis " << k;
}

} // namespace

TEST(GeneratedMeshes, ManifestNamesTheFilesAsTheModelsSpellThem)
{
    // Names that differ in case, separators or digits between folders, and the meshes no model
    // loads; a glob that found no manifest would leave the check below with nothing to read.
    QStringList paths;
    for (const ManifestEntry &e : allEntries())
        paths << e.path;
    // The comparison is case-sensitive, so WJ60 and Wj60 have to be present in exactly these
    // spellings.
    for (const char *p : {"Motor30_40/motor30_40_part1.mesh", "Motor40_52/motor4052_part0.mesh",
                          "Motor60_70/WJ60-70-PRO-2-240-A0.mesh", "Motor60_70/Wj60_70_PRO_2_210_A0.mesh",
                          "Motor60_70/61704-2Z-TELVUN.mesh", "Motor70_80/motor7080_zhoucheng.mesh",
                          "Motor100_120/motor100120_zhoucheng.mesh", "HandModel/HandLeft/lefthandback.mesh",
                          "HandModel/indexdown.mesh", "HandModel/middown.mesh", "HandModel/midmid.mesh"})
        EXPECT_TRUE(paths.contains(QString::fromLatin1(p))) << p;
}

TEST(GeneratedMeshes, EveryFileLoadsWithTheManifestBounds)
{
    // An ASSERT ends the test at the first file that fails it, while an EXPECT lets the remaining
    // files be read; the trace adds the file's path to either message.
    for (const ManifestEntry &e : allEntries()) {
        SCOPED_TRACE(e.path.toStdString());
        QFile f(e.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));

        const MeshInternal::MultiMeshInfo info = MeshInternal::readFileHeader(&f);
        ASSERT_TRUE(info.isValid());
        ASSERT_EQ(info.meshEntries.size(), 1);
        Mesh mesh;
        MeshInternal::MeshDataHeader header;
        // The entry's value is the mesh's offset in the file; a result of 0 means nothing was
        // read.
        ASSERT_GT(MeshInternal::readMeshData(&f, info.meshEntries.first(), &mesh, &header), 0u);
        EXPECT_TRUE(header.isValid());
        EXPECT_LE(header.fileVersion, 5); // Qt 6.4 reads versions 3 to 5
        EXPECT_GE(header.fileVersion, 3);
        EXPECT_EQ(mesh.drawMode(), Mesh::DrawMode::Triangles);
        EXPECT_EQ(mesh.winding(), Mesh::Winding::CounterClockwise);

        const Mesh::VertexBuffer vb = mesh.vertexBuffer();
        ASSERT_EQ(vb.entries.size(), 2);
        // Two attributes of three 4-byte floats take 24 bytes, so there is no padding between
        // vertices.
        EXPECT_EQ(vb.stride, 24u);
        const Mesh::VertexBufferEntry &pos = vb.entries.at(0), &norm = vb.entries.at(1);
        EXPECT_EQ(pos.name, QByteArrayLiteral("attr_pos"));
        EXPECT_EQ(norm.name, QByteArrayLiteral("attr_norm"));
        for (const auto &entry : vb.entries) {
            EXPECT_EQ(entry.componentType, Mesh::ComponentType::Float32);
            EXPECT_EQ(entry.componentCount, 3u);
        }
        const Mesh::IndexBuffer ib = mesh.indexBuffer();
        EXPECT_EQ(ib.componentType, Mesh::ComponentType::UnsignedInt32);

        const auto subsets = mesh.subsets();
        ASSERT_EQ(subsets.size(), 1);
        EXPECT_EQ(subsets.first().name, QStringLiteral("DefaultMaterial"));
        expectNear(subsets.first().bounds.min, e.min, "subset min");
        expectNear(subsets.first().bounds.max, e.max, "subset max");

        // The vertices themselves span the bounds, whatever the subset header claims.
        const qsizetype vertices = vb.data.size() / vb.stride;
        // Without a vertex the loop below would leave lo and hi at their extreme start values.
        ASSERT_GT(vertices, 0);
        // The box starts inside out, so the first vertex replaces both corners.
        QVector3D lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max());
        QVector3D hi = -lo;
        for (qsizetype v = 0; v < vertices; ++v) {
            const QVector3D p = at(vb.data, vb.stride, pos.offset, v);
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        expectNear(lo, e.min, "vertex min");
        expectNear(hi, e.max, "vertex max");

        // Each triangle faces the way its vertices' normals point, so back-face culling keeps it.
        const qsizetype indexCount = ib.data.size() / qsizetype(sizeof(quint32));
        ASSERT_EQ(indexCount, qsizetype(subsets.first().count));
        ASSERT_EQ(indexCount % 3, 0);
        const auto *idx = reinterpret_cast<const quint32 *>(ib.data.constData());
        qsizetype inward = 0;
        for (qsizetype t = 0; t < indexCount; t += 3) {
            // at() does no range check, so the three indices are tested before they are used.
            ASSERT_LT(idx[t], quint32(vertices));
            ASSERT_LT(idx[t + 1], quint32(vertices));
            ASSERT_LT(idx[t + 2], quint32(vertices));
            const QVector3D a = at(vb.data, vb.stride, pos.offset, idx[t]);
            const QVector3D b = at(vb.data, vb.stride, pos.offset, idx[t + 1]);
            const QVector3D c = at(vb.data, vb.stride, pos.offset, idx[t + 2]);
            // The sum needs no normalising, as just its direction matters for the sign below.
            const QVector3D n = at(vb.data, vb.stride, norm.offset, idx[t])
                + at(vb.data, vb.stride, norm.offset, idx[t + 1])
                + at(vb.data, vb.stride, norm.offset, idx[t + 2]);
            // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and unit normals along +z, the cross
            // product is (0,0,1) and the dot product 3, so the triangle passes; swapping b and c
            // gives -3. A triangle without area gives 0 and is counted as inward too.
            if (QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), n) <= 0)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}
