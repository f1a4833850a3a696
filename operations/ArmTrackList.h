#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The arm's stored tracks as the page lists them, one row per track the arm reported, keyed by
// the arm's own track id: the track's place in the arm's list, which is the order of its reports
// after an import. Two tracks saved in the same minute share a name but keep two rows and two
// ids, so a row always addresses the track it shows. Deleting a track closes the gap as the arm
// does: the tracks behind it move up one id. GUI thread only.
class ArmTrackList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { LocalIdRole = Qt::UserRole + 1, TxtNameRole };

    explicit ArmTrackList(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    // The arm reports every stored track again after an import: the list starts over.
    void beginImport();
    // One report: the next id is the number of tracks reported so far. Returns that id.
    int appendReport(const QString &name);
    // A track chosen elsewhere (the import dialog): refused when the id is listed already or is
    // negative, as one arm track has one row.
    Q_INVOKABLE bool addTrack(int id, const QString &name);
    // The arm deleted the track with this id; false when it is not listed.
    bool removeTrack(int id);
    // Drops the first row of this name without touching the ids of the others (nothing changed
    // on the arm); false when no row has the name.
    bool removeName(const QString &name);
    void clear();

    Q_INVOKABLE bool contains(int id) const { return indexOf(id) >= 0; }
    Q_INVOKABLE QString nameOf(int id) const;
    // The row as {localid, txtname}, as a ListModel's get() gives it; empty beyond the rows.
    Q_INVOKABLE QVariantMap get(int row) const;
    QStringList names() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Track {
        int id;
        QString name;
    };
    int indexOf(int id) const;

    QList<Track> m_rows; // ascending ids
    int m_reported = 0;  // reports since the last import
};
