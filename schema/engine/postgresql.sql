-- Objects every PostgreSQL database of the program needs before its tables: they let the SQL
-- Server text of the program, once translated, mean on PostgreSQL what it means on SQL Server.
-- Idempotent: run it on every program database, as often as wanted.

-- Texts compare without regard to letter case, as under SQL Server's usual collation. Text
-- columns are created with COLLATE qx_ci. (Nondeterministic collations do not take LIKE on
-- PostgreSQL 15: a LIKE over such a column is written with an explicit deterministic collation.)
CREATE COLLATION IF NOT EXISTS qx_ci (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
-- The comparisons the program writes with COLLATE Latin1_General_CI_AI ignore accents too
-- ("Aceité" = "ACEITE", ñ = n): the primary strength of the root collation.
CREATE COLLATION IF NOT EXISTS qx_ci_ai (provider = icu, locale = 'und-u-ks-level1', deterministic = false);

-- bit columns: a smallint (the program writes 0 and 1 and compares with = 1, which boolean
-- refuses) under a name of its own, so that the drivers know the column and read it as a
-- Boolean, as SQL Server's bit reads. Results report the smallint underneath.
DO $$
BEGIN
  IF to_regtype('qx_bit') IS NULL THEN
    CREATE DOMAIN qx_bit AS smallint;
  END IF;
END
$$;

-- Dates written as text ('25/12/2024', '25/12/2024 10:30:00') are read day first, whoever the
-- client is. The program's own connections also ask for it when they open.
DO $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET DateStyle = %L', current_database(), 'ISO, DMY');
EXCEPTION WHEN insufficient_privilege THEN
  RAISE NOTICE 'DateStyle of the database left unchanged: %', SQLERRM;
END
$$;

-- "+" between texts joins them (SQL Server's rule); Null on either side gives Null.
-- Operands of types varchar and bpchar, and untyped string literals, resolve to this operator
-- through their implicit casts to text.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator
                 WHERE oprname = '+' AND oprleft = 'text'::regtype AND oprright = 'text'::regtype) THEN
    CREATE OPERATOR + (LEFTARG = text, RIGHTARG = text, FUNCTION = textcat);
  END IF;
END
$$;

-- Limited varchar columns are kept as unpadded bpchar (so that comparisons ignore trailing
-- blanks); its casts to text drop trailing blanks, which "+" must keep: 'AB ' + 'C' is 'AB C'.
-- concat() reads each value as stored; the functions are strict, so Null still gives Null.
CREATE OR REPLACE FUNCTION qx_textcat(bpchar, bpchar) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT concat($1, $2) $$;
CREATE OR REPLACE FUNCTION qx_textcat(bpchar, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT concat($1, $2) $$;
CREATE OR REPLACE FUNCTION qx_textcat(text, bpchar) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT concat($1, $2) $$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES ('bpchar', 'bpchar'), ('bpchar', 'text'), ('text', 'bpchar'))
                   AS v(ltype, rtype) LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_operator
                   WHERE oprname = '+' AND oprleft = r.ltype::regtype AND oprright = r.rtype::regtype) THEN
      EXECUTE format('CREATE OPERATOR + (LEFTARG = %s, RIGHTARG = %s, FUNCTION = qx_textcat)', r.ltype, r.rtype);
    END IF;
  END LOOP;
END
$$;

-- Date arithmetic in days: GETDATE() + 1, 1 + Fecha, Fecha - 30, Fecha + 0.5 (half a day).
CREATE OR REPLACE FUNCTION qx_ts_plus_days(timestamp, integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 + make_interval(days => $2) $$;
CREATE OR REPLACE FUNCTION qx_ts_minus_days(timestamp, integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 - make_interval(days => $2) $$;
CREATE OR REPLACE FUNCTION qx_ts_plus_days(timestamp, double precision) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 + $2 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION qx_ts_minus_days(timestamp, double precision) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 - $2 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION qx_ts_plus_days(timestamp, numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 + $2::double precision * interval '1 day' $$;
CREATE OR REPLACE FUNCTION qx_ts_minus_days(timestamp, numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 - $2::double precision * interval '1 day' $$;
CREATE OR REPLACE FUNCTION qx_days_plus_ts(integer, timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $2 + make_interval(days => $1) $$;
CREATE OR REPLACE FUNCTION qx_days_plus_ts(double precision, timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $2 + $1 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION qx_days_plus_ts(numeric, timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $2 + $1::double precision * interval '1 day' $$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES ('+', 'timestamp', 'integer', 'qx_ts_plus_days'),
                                 ('-', 'timestamp', 'integer', 'qx_ts_minus_days'),
                                 ('+', 'timestamp', 'double precision', 'qx_ts_plus_days'),
                                 ('-', 'timestamp', 'double precision', 'qx_ts_minus_days'),
                                 ('+', 'timestamp', 'numeric', 'qx_ts_plus_days'),
                                 ('-', 'timestamp', 'numeric', 'qx_ts_minus_days'),
                                 ('+', 'integer', 'timestamp', 'qx_days_plus_ts'),
                                 ('+', 'double precision', 'timestamp', 'qx_days_plus_ts'),
                                 ('+', 'numeric', 'timestamp', 'qx_days_plus_ts'))
                   AS v(op, ltype, rtype, fn) LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_operator
                   WHERE oprname = r.op AND oprleft = r.ltype::regtype AND oprright = r.rtype::regtype) THEN
      EXECUTE format('CREATE OPERATOR %s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %I)',
                     r.op, r.ltype, r.rtype, r.fn);
    END IF;
  END LOOP;
END
$$;

-- The last identity value drawn in this session, or Null when none was (lastval() itself fails
-- then, and a failure would doom the transaction it happens in).
CREATE OR REPLACE FUNCTION qx_lastval() RETURNS bigint
  LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RETURN lastval();
EXCEPTION WHEN object_not_in_prerequisite_state THEN
  RETURN NULL;
END
$$;

-- A float converted to a text as SQL Server writes it: at most six significant digits, in
-- scientific notation with a three-digit exponent outside 1e-4 .. 1e6 ('1.5', '1.23457e+006').
CREATE OR REPLACE FUNCTION qx_float_text(double precision) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
  e integer;
  m numeric;
  t text;
BEGIN
  IF $1 = 0 THEN
    RETURN '0';
  END IF;
  e := floor(log(abs($1::numeric)));
  m := round(($1::numeric / power(10::numeric, e)), 5);
  IF abs(m) >= 10 THEN
    e := e + 1;
    m := round(($1::numeric / power(10::numeric, e)), 5);
  END IF;
  IF e >= -4 AND e < 6 THEN
    t := round($1::numeric, 5 - e)::text;
    IF position('.' IN t) > 0 THEN
      t := rtrim(rtrim(t, '0'), '.');
    END IF;
    RETURN t;
  END IF;
  t := m::text;
  IF position('.' IN t) > 0 THEN
    t := rtrim(rtrim(t, '0'), '.');
  END IF;
  RETURN t || 'e' || CASE WHEN e < 0 THEN '-' ELSE '+' END || lpad(abs(e)::text, 3, '0');
END
$$;

-- sp1_getCfg (@Campo char(50)): the configuration value of a key, as the suite's stored procedure
-- answers it: zero or one row with Valor and ValorAux of the key's first row in
-- TA_CONFIGURACION (the key compared without regard to case and trailing blanks, whatever its
-- group). PL/pgSQL, so that it can be created before the tables.
CREATE OR REPLACE FUNCTION sp1_getcfg(campo varchar) RETURNS TABLE (valor text, valoraux text)
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
    SELECT c.valor::text, c.valoraux::text
      FROM ta_configuracion c
     WHERE c.clave = rtrim(campo)
     ORDER BY c.id
     LIMIT 1;
END
$$;

-- tq_rp_chequespendiente (@Cuenta, @Fecha 'dd/mm/yyyy'): one row whose Importe is the amount of
-- the account's cheques and other values received up to that date and not yet credited at it
-- (MV_VALORES_CARTERA, rejected ones left out); Importe is NULL when there are none. The SQLite
-- driver runs the routine of the same name that the program registers.
CREATE OR REPLACE FUNCTION tq_rp_chequespendiente(cuenta varchar, fecha varchar) RETURNS TABLE (importe numeric)
  LANGUAGE plpgsql STABLE AS $$
DECLARE
  dia timestamp := to_timestamp(rtrim(fecha), 'DD/MM/YYYY')::timestamp;
BEGIN
  RETURN QUERY
    SELECT sum(v.importe)::numeric
      FROM mv_valores_cartera v
     WHERE v.cuenta = rtrim(tq_rp_chequespendiente.cuenta)
       AND v.rechazado = 0
       AND (v.fecha_recepcion IS NULL OR v.fecha_recepcion < dia + interval '1 day')
       AND (v.fecha_acreditacion IS NULL OR v.fecha_acreditacion >= dia + interval '1 day');
END
$$;

-- TQ_ComprobantesVencidos (@TC, @Cuenta, @IdVendedor, @IdCond_Cpra_Vta): the account's debts
-- that still owe more than nothing (the open vouchers of VE_CPTES_IMPAGOS: not annulled, their
-- amount less what was applied to them) and whose date plus the days of the sale condition is
-- before today, oldest first. The SQLite driver runs the routine of the same name that the
-- program registers.
CREATE OR REPLACE FUNCTION TQ_ComprobantesVencidos(varchar, varchar, varchar, varchar)
  RETURNS TABLE (tc varchar, sucursal varchar, numero varchar, letra varchar, importe numeric, saldo numeric)
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
    SELECT rtrim(c.tc)::varchar, substr(c.idcomprobante, 1, 4)::varchar, substr(c.idcomprobante, 5, 8)::varchar,
           substr(c.idcomprobante, 13, 1)::varchar, c.importe::numeric, c.saldo::numeric
      FROM ve_cptes_impagos c
     WHERE c.cuenta = rtrim($2) AND c.saldo > 0 AND c.fecha IS NOT NULL
       AND c.fecha + make_interval(days => coalesce((SELECT v.cantidaddias FROM v_ta_cpra_vta v
                                                      WHERE rtrim(v.idcond_cpra_vta) = rtrim($4) LIMIT 1), 0)::int)
           < current_date
     ORDER BY c.fecha, c.idcomprobante;
END
$$;

-- TQ_OC_PENDIENTE (@IdArticulo, @IdDeposito): what the purchase orders that stand (not annulled,
-- not finished) still wait for of the article in the deposit, per line unit and base unit: the
-- quantity left to receive (CANTIDADAFACTURAR, else the whole quantity) in the line's unit
-- (SUMACANTIDAD) and in base units (SUMACANTIDADud). The SQLite driver runs the routine of the
-- same name that the program registers.
CREATE OR REPLACE FUNCTION TQ_OC_PENDIENTE(articulo varchar, deposito varchar)
  RETURNS TABLE (idunidad varchar, idunidadbase varchar, sumacantidad numeric, sumacantidadud numeric)
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
    SELECT i.idunidad::varchar, i.idunidadbase::varchar,
           sum(coalesce(i.cantidadafacturar, i.cantidad, 0))::numeric,
           sum(CASE WHEN coalesce(i.cantidad, 0) = 0 THEN 0
                    ELSE coalesce(i.cantidadud, i.cantidad) * coalesce(i.cantidadafacturar, i.cantidad) / i.cantidad END)::numeric
      FROM c_mv_cpte c JOIN c_mv_cpteinsumos i
        ON i.tc = c.tc AND i.idcomprobante = c.idcomprobante AND i.cuenta = c.cuenta
     WHERE c.tc = 'OC' AND c.anulada = 0 AND coalesce(c.finalizado, 0) = 0
       AND i.idarticulo = articulo AND rtrim(coalesce(i.iddeposito, '')) = rtrim(deposito)
     GROUP BY i.idunidad, i.idunidadbase
     ORDER BY i.idunidad, i.idunidadbase;
END
$$;
