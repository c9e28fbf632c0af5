#pragma once
// The gross-income perception padrons that the revenue agencies publish every month: a text
// file per month with one line per taxpayer, its perception rate and the period in which the
// rates hold. The province's file has fixed 56-byte records sorted by tax id and is searched by
// bisection (never read whole); the city's (AGIP) file is read line by line until the match.
//
// Both searches take the folder of the files and the voucher's date (the file of its month),
// write the full file name back into `Archivo` and the tax id without "-", "/" and "." back into
// `CuitBuscado`, and answer 0 when the file is missing or the tax id is not in it, else the record
// found (province) or 1 (city). The sought tax id "ELPRIMERO" asks for the first line. A missing
// file is told to the operator ("No existe el archivo ..."); other failures go to the common
// error dialog under the search's name (Retry repeats the step, Ignore goes on, Abort ends the
// search with what it reached).
#include <QDate>
#include <QString>

#include "platform/vb/Currency.h"

namespace voucher::padron {

struct ResultadoPadron {
  QString FechaEmision;      // DDMMYYYY of the line found
  QString FechaValidaDesde;  // DDMMYYYY
  QString FechaValidaHasta;  // DDMMYYYY
  vb::Currency AlicuotaDePercepcion;
  vb::Currency AlicuotaDeRetencion;  // never read from these files: 0 when not found, else kept
};

// The file of the month: folder text + "PadronRGSPer" + MMYYYY + ".txt" as they stand (the
// folder must end with its separator) for the province; folder with a trailing separator +
// "ARDJU008" + MMYYYY + ".txt" for the city.
QString ArchivoPciaBsAs(const QString& carpeta, const QDate& fecha);
QString ArchivoAGIP(const QString& carpeta, const QDate& fecha);

// `lecturas`, when given, counts the records read (for the benchmarks).
int BuscaCuitPadronIIBBPciaBsAs(QString& Archivo, QString& CuitBuscado, const QDate& fecha, ResultadoPadron& r,
                                int* lecturas = nullptr);
int BuscaCuitPadronIIBBAGIP(QString& Archivo, QString& CuitBuscado, const QDate& fecha, ResultadoPadron& r);

// The rate of a padron line as the program keeps it: a point as decimal separator, no grouping,
// no trailing zeros ("1.5", "0").
QString TextoAlicuota(const vb::Currency& alicuota);

}  // namespace voucher::padron
