// Writes the fuzzer's dictionary and seeds into a folder, from the names the host reads
// (ReturnNames.h): OUT/return.dict, every name as a JSON key and the tokens of JSON and of
// the values that decide results; OUT/seeds/, one small return file per form.
#include <host/ModuleLoader.h>
#include <host/ReturnNames.h>

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// A dictionary entry: the bytes in double quotes, a quote or a backslash escaped.
QByteArray entry(const QByteArray& bytes) {
    QByteArray escaped;
    for (char c : bytes) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '"' + escaped + "\"\n";
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ontario_fuzz_inputs OUT\n", stderr);
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    try {
        const GetTaxManagerFn factory = host::loadTaxManagerFactory(host::modulePath());
        QByteArray dictionary = "# Made at build time from the names the host reads; do not edit.\n";
        for (const char* token : {"{", "}", "[", "]", ":", ",", "\"\"", "true", "false", "null", "-0.009", "0.0091",
                                  "45142", "1e12", "366", "\"2021-06-30\"", "\"2015-06-30\""})
            dictionary += entry(token);
        for (const std::string& name : host::returnFileNames(factory))
            dictionary += entry('"' + QByteArray::fromStdString(name) + '"');
        const QString seeds = out + "/seeds";
        if (!QDir().mkpath(seeds) || !writeFile(out + "/return.dict", dictionary)) {
            std::fprintf(stderr, "ontario_fuzz_inputs: cannot write into %s\n", argv[1]);
            return 1;
        }
        for (const auto& seed : host::formSeeds(factory))
            if (!writeFile(seeds + "/" + seed.first + ".json", seed.second)) {
                std::fprintf(stderr, "ontario_fuzz_inputs: cannot write the seed %s\n", seed.first.toUtf8().constData());
                return 1;
            }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ontario_fuzz_inputs: %s\n", error.what());
        return 1;
    }
    return 0;
}
