-- Log-in with the game's one-time tokens: the user name is the account id, the password a token that the
-- development server has handed to this host before it answered the game's request.
local new_sasl = require "util.sasl".new;
local now = require "util.time".now;

-- How long a token may wait for its log-in, in seconds.
local lifetime = module:get_option_number("tarvo_token_lifetime", 180);

local state = module:shared("/" .. module.host .. "/tarvo/state");
state.tokens = state.tokens or {};
state.accounts = state.accounts or {};
state.refuse = state.refuse or 0;

local provider = {};

function provider.test_password(username, password)
	if state.refuse > 0 then
		state.refuse = state.refuse - 1;
		state.record("refused " .. username);
		return nil, "Refused by the development server";
	end
	local expected = state.tokens[username];
	if expected == nil or expected.token ~= password then
		state.record("rejected " .. username);
		return nil, "Unknown token";
	end
	if now() - expected.issued > lifetime then
		state.tokens[username] = nil;
		state.record("expired " .. username);
		return nil, "Expired token";
	end
	-- A token serves one log-in only.
	state.tokens[username] = nil;
	return true;
end

function provider.user_exists(username)
	return state.accounts[username] ~= nil;
end

function provider.get_password()
	return nil, "Tokens are not passwords";
end

function provider.set_password()
	return nil, "Not supported";
end

function provider.create_user()
	return nil, "Accounts are made by the game server";
end

function provider.delete_user()
	return nil, "Not supported";
end

function provider.users()
	return next, state.accounts, nil;
end

function provider.get_sasl_handler()
	return new_sasl(module.host, {
		plain_test = function(_, username, password)
			return provider.test_password(username, password), true;
		end;
	});
end

module:provides("auth", provider);
