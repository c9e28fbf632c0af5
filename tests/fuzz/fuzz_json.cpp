// Random texts for the JSON reader and the JSON script evaluator. The first byte chooses how the
// rest becomes text (UTF-8, or raw UTF-16 units so that lone surrogates come in too). The value
// read is walked whole; the script runs with an operator that answers every box at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "common/json/JSON.h"
#include "common/json/cJSONScript.h"
#include "platform/ui/Operador.h"

namespace {

class OperadorSilencioso : public ui::Operador {
 public:
  int MsgBox(const QString&, int, const QString&) override { return ui::vbOK; }
  QString InputBox(const QString&, const QString&, const QString& predeterminado) override { return predeterminado; }
  void MensajeTemporal(const QString&, const QString&, int, int) override {}
  QString ShowOpen(ui::DialogoArchivo&) override { return QString(); }
  QString ShowSave(ui::DialogoArchivo&) override { return QString(); }
  int ShowModal(QObject*, const QString&) override { return 0; }
};

qsizetype Recorrer(const JSON::Valor& v, int nivel) {
  qsizetype total = v.Texto().size() + (v.AVariant().IsEmpty() ? 0 : 1);
  if (nivel > JSON::kProfundidadMaxima + 1) std::abort();  // deeper than the reader allows
  if (v.EsLista()) {
    for (int i = 1; i <= v.Count(); ++i) total += Recorrer(v[i], nivel + 1);
  } else if (v.EsDiccionario()) {
    for (const QString& k : v.ADiccionario().Keys()) {
      if (!v.Exists(k)) std::abort();
      total += k.size() + Recorrer(v[k], nivel + 1);
    }
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  QString texto;
  if (data[0] & 1) {
    for (std::size_t i = 1; i + 1 < size; i += 2) texto += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  } else {
    texto = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  }
  QString errores;
  const JSON::Valor v = JSON::Parse(texto, &errores);
  // No value only for a text that is not JSON at all.
  if (!v.EsObjeto() && errores != QLatin1String("Invalid JSON")) std::abort();
  Recorrer(v, 0);
  OperadorSilencioso operador;
  common::cJSONScript script(&operador);
  script.Eval(texto);
  if (script.NivelAnidamiento() != 0) std::abort();
  return 0;
}
