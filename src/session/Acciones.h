#pragma once
// The voucher action log V_MV_CPTEACCIONES: the pending 'IN' row of the voucher being entered
// (RegistraAccionCpte) and the event rows 'ER', 'A', 'M', 'B' (InsertaAccionCpte). Neither writer
// reports anything: every failure is ignored.
#include <QDateTime>
#include <QString>

namespace ModGlobal {

// The pending row of the voucher on screen: inserted at its first check, its text overwritten
// with the server time and the total at every later check, deleted when the voucher is saved
// (Cierra); Reinicia forgets it (a new voucher starts). Nothing is written while gProcesoLote is
// not blank. The row is found by the voucher, its time and the station (PC and user) that wrote
// it: another station's pending row of the same number and second is never touched.
void RegistraAccionCpte(const QString& TC, const QString& IdComprobante, const QString& Importe, bool Cierra,
                        bool Reinicia);

// The statement that deletes this station's pending row (RegistraAccionCpte's close, for a
// script that closes it with the voucher it stores); "" when nothing is pending or a batch
// label is set.
QString SentenciaCierraAccionPendiente();

// While one lives, the pending row's checks (RegistraAccionCpte with neither Cierra nor Reinicia)
// are gathered, and written when the last one goes as the checks one after another would have
// left the row (one statement; two when the row went missing), with one reading of the server
// clock. A close or a restart writes what was gathered first. For a routine that checks the
// voucher line by line (the whole-voucher check before the save).
class RetieneAccionesCpte {
 public:
  RetieneAccionesCpte();
  ~RetieneAccionesCpte();
  RetieneAccionesCpte(const RetieneAccionesCpte&) = delete;
  RetieneAccionesCpte& operator=(const RetieneAccionesCpte&) = delete;
};

// One event row: type 'ER' with EsError, else 'A' with EsAlta, else 'M' with EsModificacion, else
// 'B'. Texto is cut to 255 characters, Cuenta to 15.
void InsertaAccionCpte(const QString& TC, const QString& IdComprobante, const QString& IdComplemento, bool EsAlta,
                       bool EsModificacion, bool EsBaja, const QString& Texto, const QString& Cuenta, bool EsError);

// The type of an event row.
QString TipoAccionCpte(bool EsAlta, bool EsModificacion, bool EsError);
// A date and time as text in the workstation's regional format.
QString TextoFechaHoraRegional(const QDateTime& momento);
// The pending time text: the regional text with every "a.m." and "p.m." removed (any case).
QString TextoFechaPendiente(const QDateTime& momento);

}  // namespace ModGlobal
