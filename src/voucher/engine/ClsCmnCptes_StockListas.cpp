// The engine's pipe-list routines (ListasSerieLote.h holds the rules). The ones with a handler
// report a failure through the database object's error dialog under their own name.
#include "data/Pasos.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/MotorInterno.h"

namespace voucher {

namespace {

// Runs f under the handler named after rutina and returns its result. The result starts as inicial
// and is replaced only when f has finished, so after a failure that the handler lets pass the
// caller gets the starting value, such as 0 or an empty text.
template <class T, class F>
T ConManejador(const char* rutina, T inicial, F&& f) {
  T resultado = inicial;
  data::CorrerPaso(
      [&] {
        resultado = f();
        return true;
      },
      ManejadorDb(QString::fromLatin1(rutina)));
  return resultado;
}

}  // namespace

QString ClsCmnCptes::StrSerieLote(const QString& Serie_Lote) {
  return ConManejador("StrSerieLote", QString(), [&] { return listas::StrSerieLote(Serie_Lote); });
}

void ClsCmnCptes::DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo) {
  // Doubles as the fallback: after a failure the caller still finds one empty element and can read
  // index 0.
  arreglo = QStringList{QString()};
  arreglo = ConManejador("DescomponeSerieLote", arreglo, [&] { return listas::DescomponeSerieLote(Serie_Lote); });
}

void ClsCmnCptes::DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                                 QStringList& ArrPosiciones, QStringList& ArrCantidades,
                                                 QStringList& ArrLote) {
  // With three lists to fill there is no single value to return, so the step is run directly. No
  // fallback is set: after a failure the lists hold whatever the routine left in them.
  data::CorrerPaso(
      [&] {
        listas::DescomponePosicionCantidadLote(Posicion_Lote, PIPELotes, ArrPosiciones, ArrCantidades, ArrLote);
        return true;
      },
      ManejadorDb(QStringLiteral("DescomponePosicionCantidadLote")));
}

std::int32_t ClsCmnCptes::Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar) {
  return ConManejador("Cuenta_Series_Lotes", std::int32_t{0},
                      [&] { return listas::Cuenta_Series_Lotes(PipeSeries, PIPELotes, SinConsolidar); });
}

QString ClsCmnCptes::ExtraeSerieLoteConValor(const QString& Serie, const QString& Lote) {
  // Runs without a handler, as do ExtraeSerieLote and InsertaCHR255, so an error here goes up to
  // the caller.
  return listas::ExtraeSerieLoteConValor(Serie, Lote);
}

QString ClsCmnCptes::ExtraeSerieLote(const QString& Serie_Lote, std::int16_t QuePosicion) {
  return listas::ExtraeSerieLote(Serie_Lote, QuePosicion);
}

std::int32_t ClsCmnCptes::Cantidad_Series_Lotes(const QString& Pipes) {
  return ConManejador("Cantidad_Series_Lotes", std::int32_t{0}, [&] { return listas::Cantidad_Series_Lotes(Pipes); });
}

QString ClsCmnCptes::InsertaCHR255(const QString& iPipe) { return listas::InsertaCHR255(iPipe); }

std::int32_t ClsCmnCptes::Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote) {
  return ConManejador("Busca_Lotes_Series", std::int32_t{0},
                      [&] { return listas::Busca_Lotes_Series(PipeSeriesLotes, QueSerieLote); });
}

}  // namespace voucher
