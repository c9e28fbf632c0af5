#include "voucher/save/SentenciasExigidas.h"

namespace voucher {

namespace {

// A statement as the script's splitter hands it on and as the writer built it: the same text up
// to its blanks and line breaks.
QString Normal(const QString& sentencia) { return sentencia.simplified(); }

}  // namespace

QString Exige(std::vector<SentenciaExigida>& exigidas, const QString& sentencia, std::int64_t filas,
              const QString& mensaje) {
  exigidas.push_back({sentencia, filas, mensaje});
  return sentencia;
}

void AgregaExigida(QStringList& ListaDeSentencias, std::vector<SentenciaExigida>& exigidas, const QString& sentencia,
                   std::int64_t filas, const QString& mensaje) {
  AgregaSentencia(ListaDeSentencias, Exige(exigidas, sentencia, filas, mensaje));
}

QString ExigenciaIncumplida(const std::vector<SentenciaExigida>& exigidas,
                            const std::vector<ado::StatementResult>& resultados) {
  size_t desde = 0;
  for (const SentenciaExigida& e : exigidas) {
    const QString buscada = Normal(e.sentencia);
    size_t i = desde;
    while (i < resultados.size() && Normal(resultados[i].statement) != buscada) ++i;
    if (i == resultados.size() || resultados[i].failed || resultados[i].rowsAffected < e.filas) return e.mensaje;
    desde = i + 1;
  }
  return QString();
}

}  // namespace voucher
