#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A host program that opens the holemaking and boring calculators over the session bus (python3-dbus).

Usage: host-holemaking.py [BUS_NAME]   (default COMQuorix.clsQuorix)

Formula 33 opens the rough boring calculator, 11 the drilling calculator (solid carbide drill with
internal coolant), each with the host's values in its boxes, its lists limited to the host's grade and
the product names in its title. A code the family does not know is refused with an error box. See
docs/hosts.md for every code and value.
"""
import sys

import dbus

SERVICE = sys.argv[1] if len(sys.argv) > 1 else "COMQuorix.clsQuorix"
INTERFACE = SERVICE.replace("-", "_")
FACTORY_PATH = "/" + INTERFACE.replace(".", "/")
WAIT_FOR_THE_USER = 24 * 60 * 60  # seconds: a message box waits for the user


def main():
    bus = dbus.SessionBus()
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), INTERFACE + ".Factory")
    instance = bus.get_object(SERVICE, factory.CreateInstance())
    calculator = dbus.Interface(instance, INTERFACE)
    properties = dbus.Interface(instance, dbus.PROPERTIES_IFACE)
    try:
        def put(**values):
            for name, value in values.items():
                properties.Set(INTERFACE, name, value)

        # Rough boring: a twin-edge step boring tool taking a bore from 80 to 100 mm, 45 mm long.
        put(Formula=dbus.Int16(33), Metric=True, Grade="TC20", d=80.0, D2=100.0, KappaR=90.0, re=0.8,
            zc=2.0, fz=0.15, hex=0.0, hm=0.0, L=45.0, n_max=3000.0,
            Product1="Step boring head", Product2="TC20 insert")
        opened = calculator.ShowFormHolemaking(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormHolemaking rough boring -> {bool(opened)}")

        # Drilling: a solid carbide drill of 10 mm with internal coolant, a hole 30 mm deep. With a
        # group and a grade chosen the calculator proposes its start values and calculates at once.
        put(Formula=dbus.Int16(11), Grade="DS20", d=10.0, L=30.0, Ejector=False,
            Product1="Solid carbide drill", Product2="")
        opened = calculator.ShowFormHolemaking(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormHolemaking drilling -> {bool(opened)}")
    finally:
        # The calculator stays open while one of its windows is loaded.
        dbus.Interface(instance, INTERFACE + ".Instance").Release()


if __name__ == "__main__":
    main()
