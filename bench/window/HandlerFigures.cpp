#include "HandlerFigures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

QString Time(const QJsonObject& benchmark, const char* field) {
    return QString::number(benchmark[field].toDouble(), 'f', 1) + " " +
           benchmark["time_unit"].toString();
}

} // namespace

QString HandlerFiguresSection(const QString& jsonFile) {
    QFile file(jsonFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + jsonFile.toStdString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        throw std::runtime_error(jsonFile.toStdString() + ": " + error.errorString().toStdString());
    const QJsonObject context = document["context"].toObject();
    const QJsonArray benchmarks = document["benchmarks"].toArray();
    if (benchmarks.isEmpty())
        throw std::runtime_error(jsonFile.toStdString() + " holds no benchmarks");

    QString text = "| benchmark | time per iteration | CPU per iteration | iterations | heap "
                   "allocations per iteration |\n|---|---:|---:|---:|---:|\n";
    for (const QJsonValue value : benchmarks) {
        const QJsonObject benchmark = value.toObject();
        const QJsonValue allocations = benchmark["allocations"];
        text += QString("| `%1` | %2 | %3 | %4 | %5 |\n")
                    .arg(benchmark["name"].toString(), Time(benchmark, "real_time"),
                         Time(benchmark, "cpu_time"),
                         QString::number(benchmark["iterations"].toInteger()),
                         allocations.isDouble() ? QString::number(allocations.toDouble(), 'g', 3)
                                                : QString("not counted"));
    }
    QStringList load;
    for (const QJsonValue value : context["load_avg"].toArray())
        load << QString::number(value.toDouble(), 'f', 2);
    text += QString("\n`%1`, run by `make bench` at %2 on %3 CPUs (load average %4). The Google "
                    "Benchmark library itself was built as `%5`.\n")
                .arg(context["executable"].toString(), context["date"].toString(),
                     QString::number(context["num_cpus"].toInt()), load.join(", "),
                     context["library_build_type"].toString());
    return text;
}
