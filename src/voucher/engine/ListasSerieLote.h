#pragma once
// The pipe lists of lots, series, positions and quantities of an article line ("|A|B|" holds the
// items A and B; a lot item picked from stock is the lot, character 255 and the series). The
// rules need no engine state; ClsCmnCptes offers them as its members (ClsCmnCptes_StockListas.cpp)
// and the sales window's lot routines (LotesReales, AgruparLotes) call them here.
//
// Every reader first trims the text of blanks and drops one leading "|". Items compare without
// regard to letter case.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ui {
class FlexGrid;
}

namespace voucher::listas {

// The separator between a lot and its series inside a lot item: character 255 (ÿ, U+00FF).
inline const QChar kSeparadorLote = QChar(0x00FF);

QString StrSerieLote(const QString& lista);
QStringList DescomponeSerieLote(const QString& lista);
void DescomponePosicionCantidadLote(const QString& posiciones, const QString& lotes, QStringList& arrPosiciones,
                                    QStringList& arrCantidades, QStringList& arrLote);
std::int32_t Cuenta_Series_Lotes(const QString& series, const QString& lotes, bool sinConsolidar);
QString ExtraeSerieLoteConValor(const QString& cantidades, const QString& lotes);
QString ExtraeSerieLote(const QString& lista, int posicion);
std::int32_t Cantidad_Series_Lotes(const QString& lista);
QString InsertaCHR255(const QString& lista);
std::int32_t Busca_Lotes_Series(const QString& lista, const QString& buscado);

// The lot codes of the lot list that carry a non-zero quantity in the paired quantity list, in
// their stored form (25 characters), joined by ";"; it stops at the first blank item.
QString LotesReales(const QString& LoteSerieNVO, const QString& CantidadesNvo);
// The lots of row `fila` of the article grid (columns 24 and 25) with repeated items merged and
// their quantities summed. Both lists stay empty for a row that asks for neither lots, series
// nor sizes and has no lot list. Failures go to the common error dialog under "AgruparLotes";
// any answer but Retry and Ignore leaves with the lists as far as they were built.
void AgruparLotes(const ui::FlexGrid& MSFlexGrid2, QString& Lotes, QString& Cantidades, int fila);

}  // namespace voucher::listas
