#include <QtTest>
class TestGifWriter : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
