std = "luajit"
max_line_length = 120
self = false
-- The client gives scripts their globals, and every window script defines its class as one.
global = false
